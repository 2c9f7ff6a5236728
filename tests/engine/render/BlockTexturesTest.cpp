#include "engine/render/BlockTextures.h"

#include <gtest/gtest.h>

namespace vg {
namespace {

bool Greenish(Color c) {
    return c.g > c.r * 1.15f && c.g > c.b * 1.15f;
}
bool Brownish(Color c) {
    return c.r > c.b * 1.2f && c.r >= c.g;
}

TEST(BlockTexturesTest, SameNameGivesTheSamePixelsAndOtherNamesOthers) {
    const char* names[] = {"block/grass", "block/stone", "block/planks",
                           "block/glass", "block/sand",  "block/x_y"};
    for (const char* name : names) {
        BlockTexture a = BlockTextureGenerator::Generate(name);
        BlockTexture b = BlockTextureGenerator::Generate(name);
        EXPECT_EQ(a.rgba, b.rgba) << name;
        ASSERT_EQ(a.variants, BlockTextureGenerator::Variants);
        EXPECT_EQ(a.rgba.size(),
                  static_cast<size_t>(a.LayerCount()) * BlockTexture::Size * BlockTexture::Size * 4);
    }
    EXPECT_NE(BlockTextureGenerator::Generate("block/stone").rgba,
              BlockTextureGenerator::Generate("block/cobblestone").rgba);
}

TEST(BlockTexturesTest, VariantsDifferSoRepeatsDoNotTile) {
    BlockTexture t = BlockTextureGenerator::Generate("block/stone");
    const size_t layer = BlockTexture::Size * BlockTexture::Size * 4;
    for (int v = 1; v < t.variants; ++v)
        EXPECT_FALSE(std::equal(t.Layer(0, BlockFace::Side), t.Layer(0, BlockFace::Side) + layer,
                                t.Layer(v, BlockFace::Side)))
            << "variant " << v;
}

TEST(BlockTexturesTest, GrassHasAGreenTopAndDirtSidesWithAGrassFringe) {
    BlockTexture t = BlockTextureGenerator::Generate("block/grass");
    const int top = BlockTexture::Size - 1;
    int greenTop = 0, greenFringe = 0, brownBase = 0;
    for (int x = 0; x < BlockTexture::Size; ++x) {
        greenTop += Greenish(t.Pixel(0, BlockFace::Top, x, 7));
        greenFringe += Greenish(t.Pixel(0, BlockFace::Side, x, top));
        brownBase += Brownish(t.Pixel(0, BlockFace::Side, x, 1));
    }
    EXPECT_GE(greenTop, 14);
    EXPECT_GE(greenFringe, 14);  // rows run bottom-up: the grass is at the top of the side
    EXPECT_GE(brownBase, 14);
    EXPECT_TRUE(Brownish(t.Pixel(0, BlockFace::Bottom, 8, 8)));
    EXPECT_FALSE(t.translucent);
}

TEST(BlockTexturesTest, GlassIsSeeThroughAndOtherBlocksAreSolid) {
    BlockTexture glass = BlockTextureGenerator::Generate("block/glass");
    EXPECT_TRUE(glass.translucent);
    EXPECT_LT(glass.Pixel(0, BlockFace::Side, 8, 5).a, 0.5f);
    EXPECT_GT(glass.Pixel(0, BlockFace::Side, 0, 5).a, 0.5f);  // the frame
    for (const char* name : {"block/stone", "block/red_wool", "block/unheard_of"}) {
        BlockTexture t = BlockTextureGenerator::Generate(name);
        EXPECT_FALSE(t.translucent) << name;
        for (size_t i = 3; i < t.rgba.size(); i += 4)
            ASSERT_EQ(t.rgba[i], 255) << name;
    }
}

TEST(BlockTexturesTest, ColourWordsPickTheColour) {
    Color red = BlockTextureGenerator::Generate("block/red_wool").average;
    Color blue = BlockTextureGenerator::Generate("block/blue_wool").average;
    EXPECT_GT(red.r, red.b * 2);
    EXPECT_GT(blue.b, blue.r * 2);
    EXPECT_TRUE(BlockTextureGenerator::IsBlockMaterial("block/stone"));
    EXPECT_FALSE(BlockTextureGenerator::IsBlockMaterial("ui/stone"));
}

}  // namespace
}  // namespace vg
