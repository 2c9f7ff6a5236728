/*
 * Paints block textures from recipes, which are lists of layers for each face, and checks the
 * resulting pixels and alpha. The static Generate takes a name and a recipe; the one called on a
 * generator looks up the recipe registered under the name with Add and falls back to a plain tile.
 * The name feeds the pattern, so equal input must give equal bytes and another name other bytes.
 */
#include "engine/render/BlockTextures.h"

#include <gtest/gtest.h>

namespace vg {
namespace {

using L = TextureLayer;

// Grain with some variation plus scattered darker marks gives a pattern that can differ by name
// and variant. Tests that compare exact colours use grain with a variation of 0 instead.
BlockTextureRecipe Speckled(Color c) {
    return BlockTextureRecipe::AllFaces(
        {L::Grain(c, 0.1f), L::Specks(c * 0.8f, 0.1f), L::Walks(c * 0.7f, 3, 5)});
}

TEST(BlockTexturesTest, SameNameAndRecipeGiveTheSamePixelsAndOtherNamesOthers) {
    BlockTextureRecipe recipe = Speckled(Color::FromRgb(120, 120, 120));
    for (const char* name : {"block/a", "block/b", "block/x_y"}) {
        BlockTexture a = BlockTextureGenerator::Generate(name, recipe);
        BlockTexture b = BlockTextureGenerator::Generate(name, recipe);
        EXPECT_EQ(a.rgba, b.rgba) << name;
        ASSERT_EQ(a.variants, BlockTextureGenerator::Variants);
        EXPECT_EQ(a.rgba.size(),
                  static_cast<size_t>(a.LayerCount()) * BlockTexture::Size * BlockTexture::Size * 4);
    }
    EXPECT_NE(BlockTextureGenerator::Generate("block/a", recipe).rgba,
              BlockTextureGenerator::Generate("block/b", recipe).rgba);
}

TEST(BlockTexturesTest, VariantsDifferSoRepeatsDoNotTile) {
    BlockTexture t = BlockTextureGenerator::Generate("block/a", Speckled(Color::FromRgb(120, 120, 120)));
    // Bytes in one layer, used to find the end of variant 0's side face, with which the other
    // variants are compared.
    const size_t layer = BlockTexture::Size * BlockTexture::Size * 4;
    for (int v = 1; v < t.variants; ++v)
        EXPECT_FALSE(std::equal(t.Layer(0, BlockFace::Side), t.Layer(0, BlockFace::Side) + layer,
                                t.Layer(v, BlockFace::Side)))
            << "variant " << v;
}

TEST(BlockTexturesTest, LayersPaintTheirFaceFromTheTopRowDown) {
    const Color red = Color::FromRgb(200, 0, 0), blue = Color::FromRgb(0, 0, 200);
    BlockTextureRecipe r;
    r.top = {L::Grain(red, 0)};
    // The rectangle covers painted rows 0 to 3, stored as rows top down to top - 3, so top - 4 is
    // the first row to show the blue base.
    r.side = {L::Grain(blue, 0), L::Rect(red, 0, 0, 16, 4)};
    r.bottom = {L::Grain(blue, 0), L::Fringe(red, 2, 1)};
    BlockTexture t = BlockTextureGenerator::Generate("block/a", r);
    const int top = BlockTexture::Size - 1;
    EXPECT_EQ(t.Pixel(0, BlockFace::Top, 3, 3), red);
    // Stored rows run bottom-up: the painted top rows are the highest ones.
    EXPECT_EQ(t.Pixel(0, BlockFace::Side, 5, top), red);
    EXPECT_EQ(t.Pixel(0, BlockFace::Side, 5, top - 3), red);
    EXPECT_EQ(t.Pixel(0, BlockFace::Side, 5, top - 4), blue);
    // The fringe's red is 200 / 255, about 0.78, and the base has none, so more than 0.5 means the
    // fringe reached this row.
    EXPECT_GT(t.Pixel(0, BlockFace::Bottom, 5, top - 1).r, 0.5f);
    EXPECT_EQ(t.Pixel(0, BlockFace::Bottom, 5, 0), blue);
}

TEST(BlockTexturesTest, OnlyATranslucentRecipeIsSeeThrough) {
    BlockTextureRecipe pane = BlockTextureRecipe::AllFaces({L::Pane(Color::White())});
    BlockTexture solid = BlockTextureGenerator::Generate("block/a", pane);
    EXPECT_FALSE(solid.translucent);
    // Alpha is every fourth byte, starting at index 3. It must be 255 even though the pane layer
    // is the same one used for the glass below.
    for (size_t i = 3; i < solid.rgba.size(); i += 4)
        ASSERT_EQ(solid.rgba[i], 255);
    pane.translucent = true;
    BlockTexture glass = BlockTextureGenerator::Generate("block/a", pane);
    EXPECT_TRUE(glass.translucent);
    EXPECT_LT(glass.Pixel(0, BlockFace::Side, 8, 5).a, 0.5f);
    EXPECT_GT(glass.Pixel(0, BlockFace::Side, 0, 5).a, 0.5f);  // the frame
}

TEST(BlockTexturesTest, RegisteredRecipesAreUsedAndOtherNamesGetAPlainOpaqueTile) {
    BlockTextureGenerator generator;
    generator.Add("block/red", BlockTextureRecipe::AllFaces({L::Weave(Color::FromRgb(180, 40, 36))}));
    Color red = generator.Generate("block/red").average;
    // 180 against 36 leaves room for the weave to shade the colour and still stay above twice the
    // blue.
    EXPECT_GT(red.r, red.b * 2);
    ASSERT_NE(generator.Find("block/red"), nullptr);
    EXPECT_EQ(generator.Find("block/unheard_of"), nullptr);
    BlockTexture plain = generator.Generate("block/unheard_of");
    // The fallback tile also follows from the name alone: the same each time, yet different for
    // another unknown name.
    EXPECT_EQ(plain.rgba, generator.Generate("block/unheard_of").rgba);
    EXPECT_NE(plain.rgba, generator.Generate("block/unheard_of_too").rgba);
    EXPECT_FALSE(plain.translucent);
    for (size_t i = 3; i < plain.rgba.size(); i += 4)
        ASSERT_EQ(plain.rgba[i], 255);
    EXPECT_TRUE(BlockTextureGenerator::IsBlockMaterial("block/red"));
    EXPECT_FALSE(BlockTextureGenerator::IsBlockMaterial("ui/red"));
}

}  // namespace
}  // namespace vg
