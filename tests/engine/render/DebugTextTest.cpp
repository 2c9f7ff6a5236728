/*
 * Checks the built-in text drawing: that the glyphs the statistics need exist, and where the quads
 * of a text land. Append turns a text into quads in a batch, with the given position as the top
 * left corner and y growing upwards.
 */
#include "engine/render/DebugText.h"

#include <gtest/gtest.h>

namespace vg {
namespace {

TEST(DebugTextTest, TheStatisticsLinesHaveEveryGlyph) {
    for (const std::string line : {"FPS 59.9  FRAME 16.67 MS", "DRAWS 12  FACES 104857  1280x720"})
        for (char c : line)
            if (c != ' ') {
                EXPECT_TRUE(DebugText::HasGlyph(c)) << "'" << c << "' in " << line;
            }
}

TEST(DebugTextTest, LaysGlyphsOutLeftToRightBelowTheTopLeftCorner) {
    UiBatch batch;
    DebugText::Append(batch, "1 1", {10, 100}, 2, Color::White());
    ASSERT_FALSE(batch.quads.empty());
    // "1" lights eight pixels; two of them, and nothing for the space.
    EXPECT_EQ(batch.quads.size(), 16u);
    // The limits start at the far opposite ends so that the first quad replaces all four.
    float minX = 1e9f, maxX = -1e9f, maxY = -1e9f, minY = 1e9f;
    for (const UiQuad& q : batch.quads) {
        minX = std::min(minX, q.min.x);
        maxX = std::max(maxX, q.max.x);
        minY = std::min(minY, q.min.y);
        maxY = std::max(maxY, q.max.y);
    }
    EXPECT_FLOAT_EQ(minX, 10);
    EXPECT_FLOAT_EQ(maxX, 10 + DebugText::Width("1 1", 2));
    EXPECT_FLOAT_EQ(maxY, 100);
    // The text hangs below its position: the lowest edge is one glyph height, times the scale of
    // 2, under y = 100.
    EXPECT_FLOAT_EQ(minY, 100 - DebugText::GlyphHeight * 2);
}

}  // namespace
}  // namespace vg
