#include "engine/render/MipLevels.h"

#include <gtest/gtest.h>

namespace vg {
namespace {

TEST(MipLevelsTest, EachTexelAveragesItsBlockWithinItsOwnLayer) {
    // Two 2 x 2 layers: the first mixes values that round up, the second is uniform.
    std::vector<uint8_t> rgba = {
        0,   10,  255, 255, 1,   20,  255, 0,    //
        2,   30,  255, 255, 4,   40,  255, 0,    //
        200, 200, 200, 200, 200, 200, 200, 200,  //
        200, 200, 200, 200, 200, 200, 200, 200,
    };
    std::vector<uint8_t> half = HalveRgbaLayers(rgba, 2, 2);
    EXPECT_EQ(half, (std::vector<uint8_t>{2, 25, 255, 128, 200, 200, 200, 200}));
}

TEST(MipLevelsTest, HalvesEveryRowAndColumn) {
    // A 4 x 4 layer whose left half is black and right half white stays split down the middle.
    std::vector<uint8_t> rgba(4 * 4 * 4, 0);
    for (int y = 0; y < 4; ++y)
        for (int x = 2; x < 4; ++x)
            for (int c = 0; c < 4; ++c)
                rgba[static_cast<size_t>((y * 4 + x) * 4 + c)] = 255;
    std::vector<uint8_t> half = HalveRgbaLayers(rgba, 4, 1);
    ASSERT_EQ(half.size(), 2u * 2u * 4u);
    for (int y = 0; y < 2; ++y) {
        EXPECT_EQ(half[static_cast<size_t>((y * 2) * 4)], 0);
        EXPECT_EQ(half[static_cast<size_t>((y * 2 + 1) * 4)], 255);
    }
}

}  // namespace
}  // namespace vg
