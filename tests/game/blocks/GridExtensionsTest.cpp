/*
 * Pins down how points in the world become grid cells and how a start and a signed size become the
 * list of cells a block covers. The flag passed to the conversion chooses between rounding, used
 * for scene blocks, and flooring; the expansion then walks each axis up or down by the sign of the
 * size. The later tests hold the limits: points and sizes outside the int range, NaN, too many
 * cells, and cells that no int can name.
 */
#include "game/blocks/GridExtensions.h"

#include <gtest/gtest.h>

#include <limits>
#include <vector>

#include "engine/core/Errors.h"

namespace vg {
namespace {

using Cells = std::vector<Vector3Int>;

TEST(GridExtensionsTest, SceneBlocksRoundHalvesToEvenWhileEveryoneElseFloors) {
    // Halves go to the even neighbour when rounding: 2.5 gives 2, 3.5 gives 4 and -0.5 gives 0.
    // Flooring gives 2, 3 and -1 for the same values.
    struct Case {
        Vector3 point;
        Vector3Int rounded, floored;
    } cases[] = {
        {{2.5f, -0.5f, 3.5f}, {2, 0, 4}, {2, -1, 3}},    {{-2.5f, 1.5f, 0.5f}, {-2, 2, 0}, {-3, 1, 0}},
        {{2.7f, -0.2f, -1.5f}, {3, 0, -2}, {2, -1, -2}}, {{-0.0f, 4.49f, -3.51f}, {0, 4, -4}, {0, 4, -4}},
        {{7.0f, -7.0f, 0.999f}, {7, -7, 1}, {7, -7, 0}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(GridExtensions::ConvertToGrid(c.point, true), c.rounded) << c.point;
        EXPECT_EQ(GridExtensions::ConvertToGrid(c.point, false), c.floored) << c.point;
    }
}

TEST(GridExtensionsTest, PointsBeyondTheCellRangeStopAtItsEdge) {
    const float huge = 1e20f;
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const int lo = std::numeric_limits<int>::min(), hi = std::numeric_limits<int>::max();
    // Casting such floats to int is undefined in C++, so the conversion must settle them first:
    // too large stops at the highest int, too small and NaN at the lowest.
    EXPECT_EQ(GridExtensions::ConvertToGrid({huge, -huge, nan}, false), Vector3Int(hi, lo, lo));
    EXPECT_EQ(GridExtensions::ConvertToGrid({huge, -huge, nan}, true), Vector3Int(hi, lo, lo));
}

TEST(GridExtensionsTest, SizesExpandForwardBackwardOrNotAtAll) {
    struct Case {
        Vector3Int start, size;
        Cells cells;
    } cases[] = {
        {{5, 0, 5}, {1, 1, 1}, {{5, 0, 5}}},
        {{5, 0, 5}, {2, 1, 1}, {{5, 0, 5}, {6, 0, 5}}},
        // Negative sizes grow the other way and leave out the start column.
        {{5, 0, 5}, {-2, 1, 1}, {{3, 0, 5}, {4, 0, 5}}},
        {{0, 0, 0}, {1, 1, -2}, {{0, 0, -2}, {0, 0, -1}}},
        {{0, 0, 0}, {0, 1, 1}, {}},
        {{0, 0, 0}, {3, 0, 3}, {}},
        // x outermost, z innermost.
        {{0, 0, 0}, {2, 1, 2}, {{0, 0, 0}, {0, 0, 1}, {1, 0, 0}, {1, 0, 1}}},
        {{-1, -1, -1}, {-1, -1, -1}, {{-2, -2, -2}}},
    };
    for (const Case& c : cases) {
        // Lists are compared element by element, so the order of cells is part of the contract,
        // not just the set.
        EXPECT_EQ(GridExtensions::ToGridPositionWith(c.start, c.size, false), c.cells)
            << c.start << " " << c.size;
        // The float form has to agree; on whole coordinates rounding and flooring give the same
        // start.
        EXPECT_EQ(GridExtensions::ToGridPositionWith(c.start.ToVector3(), c.size.ToVector3(), true), c.cells);
    }
}

TEST(GridExtensionsTest, FloatFormConvertsTheStartAndTruncatesTheSize) {
    // The start is rounded or floored; fractional sizes lose their fraction toward zero.
    EXPECT_EQ(GridExtensions::ToGridPositionWith(Vector3{2.5f, 0.2f, -0.5f}, Vector3{1.9f, 1, 1}, true),
              (Cells{{2, 0, 0}}));
    // The start floors to (2, 0, -1) and -1.9 is cut to -1. A size of -1 covers the one cell
    // before the start, x = 1.
    EXPECT_EQ(GridExtensions::ToGridPositionWith(Vector3{2.5f, 0.2f, -0.5f}, Vector3{-1.9f, 1, 1}, false),
              (Cells{{1, 0, -1}}));
    // 0.9 is cut to 0, and a zero on one axis empties the whole block.
    EXPECT_EQ(GridExtensions::ToGridPositionWith(Vector3{0, 0, 0}, Vector3{0.9f, 5, 5}, false), Cells{});
}

// A size near the int range on every axis overflowed the count of cells; a block may cover only so
// many cells, and a larger size is a caller's fault named as such, whichever form it comes in.
TEST(GridExtensionsTest, SizesCoveringTooManyCellsAreRefusedWithoutOverflow) {
    const int hi = std::numeric_limits<int>::max(), lo = std::numeric_limits<int>::min();
    const float inf = std::numeric_limits<float>::infinity();
    // Each entry exceeds the limit in its own way. 2^21 on three axes multiplies to 2^63, one more
    // than a signed 64-bit count can hold, while 257 x 256 = 65792 is only just above the limit of
    // 65536.
    const Vector3Int huge[] = {
        {hi, hi, hi},  {lo, lo, lo},
        {hi, lo, hi},  {1 << 21, 1 << 21, 1 << 21},
        {hi, 1, 1},    {static_cast<int>(GridExtensions::MaxBlockCells) + 1, 1, 1},
        {257, 256, 1}, {-300, 300, 1},
    };
    for (Vector3Int size : huge) {
        // The second start lies at the edge of the int range, where many cells would be dropped
        // anyway. The size is refused all the same, whatever the start.
        for (Vector3Int start : {Vector3Int{0, 0, 0}, Vector3Int{hi, lo, 0}}) {
            // Caught by hand because the name of the offending parameter is checked as well as the
            // type.
            try {
                GridExtensions::ToGridPositionWith(start, size, false);
                ADD_FAILURE() << size << " from " << start << " was expanded";
            } catch (const ArgumentOutOfRangeException& e) {
                EXPECT_EQ(e.ParamName(), "size") << size;
            }
        }
    }
    // Sizes that do not fit an int, infinities included, must end in the same refusal rather than
    // in an undefined cast.
    for (Vector3 size : {Vector3{3e38f, 3e38f, 3e38f}, Vector3{-inf, inf, -inf}, Vector3{1e10f, 1, 1}})
        EXPECT_THROW(GridExtensions::ToGridPositionWith(Vector3{}, size, false), ArgumentOutOfRangeException)
            << size;
    // At the limit a block still expands, and a NaN size covers nothing.
    EXPECT_EQ(GridExtensions::ToGridPositionWith(Vector3Int{0, 0, 0}, Vector3Int{256, -256, 1}, false).size(),
              static_cast<size_t>(GridExtensions::MaxBlockCells));
    const float nan = std::numeric_limits<float>::quiet_NaN();
    EXPECT_EQ(GridExtensions::ToGridPositionWith(Vector3{}, Vector3{nan, 5, 5}, false), Cells{});
}

TEST(GridExtensionsTest, CellsPastTheIntegerRangeAreLeftOut) {
    const int hi = std::numeric_limits<int>::max();
    // Size 2 asks for hi and hi + 1. The second has no int value and is dropped instead of
    // wrapping round to the lowest.
    EXPECT_EQ(GridExtensions::ToGridPositionWith(Vector3Int{hi, 0, 0}, Vector3Int{2, 1, 1}, false),
              (Cells{{hi, 0, 0}}));
    Vector3Int neighbour;
    // Direction 0 steps to x + 1, which does not exist here, so the call reports false. Direction
    // 1 steps to x - 1 and succeeds.
    EXPECT_FALSE(GridExtensions::TryNeighbour({hi, 0, 0}, 0, neighbour));
    ASSERT_TRUE(GridExtensions::TryNeighbour({hi, 0, 0}, 1, neighbour));
    EXPECT_EQ(neighbour, Vector3Int(hi - 1, 0, 0));
}

}  // namespace
}  // namespace vg
