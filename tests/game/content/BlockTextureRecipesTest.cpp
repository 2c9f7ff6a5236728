/*
 * Checks the generated block textures pixel by pixel and flag by flag. The fixture registers the
 * recipes with one generator, and Texture adds the "block/" prefix, so tests pass bare ids as the
 * item catalogue spells them. One test walks the catalogue itself. The others generate a few named
 * blocks and compare colours, opacity and repeatability.
 */
#include "game/content/BlockTextureRecipes.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "engine/services/Assets.h"
#include "engine/services/JsonFile.h"

namespace vg {
namespace {

// Green must lead both other channels by 15 percent, so a neutral grey fails: 0.5 is not above
// 0.575.
bool Greenish(Color c) {
    return c.g > c.r * 1.15f && c.g > c.b * 1.15f;
}
bool Brownish(Color c) {
    return c.r > c.b * 1.2f && c.r >= c.g;
}

class BlockTextureRecipesTest : public ::testing::Test {
protected:
    BlockTextureRecipesTest() { BlockTextureRecipes::Register(generator); }
    BlockTexture Texture(const std::string& id) const { return generator.Generate("block/" + id); }
    BlockTextureGenerator generator;
};

TEST_F(BlockTextureRecipesTest, EveryBlockOfTheCatalogueHasARecipe) {
    nlohmann::json items = LoadJsonFile(AssetPath("items.json"));
    int blocks = 0;
    for (const auto& item : items.at("items")) {
        std::string kind = item.at("kind");
        // Other kinds of item need no block texture and are not counted.
        if (kind != "block" && kind != "interactableBlock")
            continue;
        ++blocks;
        EXPECT_NE(generator.Find("block/" + item.at("id").get<std::string>()), nullptr) << item.at("id");
    }
    // Without this floor the test would pass on a catalogue in which the loop matched nothing.
    EXPECT_GT(blocks, 10);
}

TEST_F(BlockTextureRecipesTest, GrassHasAGreenTopAndDirtSidesWithAGrassFringe) {
    BlockTexture t = Texture("grass");
    const int top = BlockTexture::Size - 1;
    int greenTop = 0, greenFringe = 0, brownBase = 0;
    for (int x = 0; x < BlockTexture::Size; ++x) {
        // A true result adds one, so each count is the number of matching columns in a single row.
        greenTop += Greenish(t.Pixel(0, BlockFace::Top, x, 7));
        greenFringe += Greenish(t.Pixel(0, BlockFace::Side, x, top));
        brownBase += Brownish(t.Pixel(0, BlockFace::Side, x, 1));
    }
    EXPECT_GE(greenTop, 14);
    EXPECT_GE(greenFringe, 14);  // rows run bottom-up: the grass is at the top of the side
    EXPECT_GE(brownBase, 14);
    EXPECT_TRUE(Brownish(t.Pixel(0, BlockFace::Bottom, 8, 8)));
    EXPECT_FALSE(t.translucent);
    EXPECT_TRUE(t.rotateTop);
}

TEST_F(BlockTextureRecipesTest, GlassIsSeeThroughAndOtherBlocksAreSolid) {
    BlockTexture glass = Texture("glass");
    EXPECT_TRUE(glass.translucent);
    EXPECT_LT(glass.Pixel(0, BlockFace::Side, 8, 5).a, 0.5f);
    EXPECT_GT(glass.Pixel(0, BlockFace::Side, 0, 5).a, 0.5f);  // the frame
    for (const char* id : {"stone", "wool_red", "planks", "bed"}) {
        BlockTexture t = Texture(id);
        EXPECT_FALSE(t.translucent) << id;
        // Alpha is the fourth byte of each pixel, hence the start at 3 and the step of 4.
        for (size_t i = 3; i < t.rgba.size(); i += 4)
            ASSERT_EQ(t.rgba[i], 255) << id;
    }
}

TEST_F(BlockTextureRecipesTest, WoolTakesItsTeamColourAndLooksDifferFromBlockToBlock) {
    Color red = Texture("wool_red").average;
    Color blue = Texture("wool_blue").average;
    EXPECT_GT(red.r, red.b * 2);
    EXPECT_GT(blue.b, blue.r * 2);
    EXPECT_NE(Texture("stone").rgba, Texture("cobblestone").rgba);
    // Generating the same id twice must give identical bytes, so any variation within a texture
    // has to be repeatable.
    EXPECT_EQ(Texture("stone").rgba, Texture("stone").rgba);
}

}  // namespace
}  // namespace vg
