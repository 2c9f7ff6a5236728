/*
 * Turns world points into cells, sizes into lists of cells, and a cell and face into the neighbour
 * there. Both ToGridPositionWith forms reduce the size to a range of offsets per axis, from lo up
 * to but not including hi, and leave the listing to Expand. Sums are made in 64 bits and checked
 * before they are narrowed to int.
 */
#include "game/blocks/GridExtensions.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <string>

#include "engine/core/Errors.h"

namespace vg::GridExtensions {

namespace {

constexpr int64_t MinCell = std::numeric_limits<int>::min();
constexpr int64_t MaxCell = std::numeric_limits<int>::max();

// An integral float to int without overflow: out-of-range and NaN go to the edge.
int SaturateToInt(float integral) {
    // Written as a negation because every comparison with NaN is false, which sends NaN into this
    // branch.
    if (!(integral >= -2147483648.0f))
        return std::numeric_limits<int>::min();  // also NaN
    // The largest int has no exact float, so the test is against the next power of two.
    if (integral >= 2147483648.0f)
        return std::numeric_limits<int>::max();
    return static_cast<int>(integral);
}

int64_t Truncate(float v) {
    if (!(v >= -2147483648.0f))
        return MinCell;
    if (v >= 2147483648.0f)
        return MaxCell;
    return static_cast<int64_t>(std::trunc(v));
}

bool InRange(int64_t v) {
    return v >= MinCell && v <= MaxCell;
}

}  // namespace

Vector3Int ConvertToGrid(Vector3 p, bool withRotation) {
    // Halves go to the even side: 2.5 gives 2 and 3.5 gives 4, where flooring gives 2 and 3.
    if (withRotation)
        return {SaturateToInt(Mathf::RoundHalfEven(p.x)), SaturateToInt(Mathf::RoundHalfEven(p.y)),
                SaturateToInt(Mathf::RoundHalfEven(p.z))};
    return {SaturateToInt(std::floor(p.x)), SaturateToInt(std::floor(p.y)), SaturateToInt(std::floor(p.z))};
}

namespace {

std::vector<Vector3Int> Expand(Vector3Int start, const int64_t lo[3], const int64_t hi[3]) {
    std::vector<Vector3Int> cells;
    // A zero extent on one axis is enough to leave the block without cells.
    if (!(lo[0] < hi[0] && lo[1] < hi[1] && lo[2] < hi[2]))
        return cells;
    // Counted a factor at a time: sizes near the int range on every axis would overflow the product.
    int64_t count = 1;
    for (int a = 0; a < 3; ++a) {
        int64_t span = hi[a] - lo[a];
        // Dividing the limit avoids the overflow: for 300 by 300 the second step compares 300 with
        // 65536 / 300 = 218 and throws.
        if (span > MaxBlockCells / count)
            throw ArgumentOutOfRangeException(
                "size", "a block covers at most " + std::to_string(MaxBlockCells) + " cells");
        count *= span;
    }
    cells.reserve(static_cast<size_t>(count));
    for (int64_t i = lo[0]; i < hi[0]; ++i) {
        int64_t x = start.x + i;
        for (int64_t j = lo[1]; j < hi[1]; ++j) {
            int64_t y = start.y + j;
            for (int64_t k = lo[2]; k < hi[2]; ++k) {
                int64_t z = start.z + k;
                if (InRange(x) && InRange(y) && InRange(z))
                    cells.emplace_back(static_cast<int>(x), static_cast<int>(y), static_cast<int>(z));
            }
        }
    }
    return cells;
}

}  // namespace

std::vector<Vector3Int> ToGridPositionWith(Vector3 startPosition, Vector3 size, bool withRotation) {
    int64_t lo[3], hi[3];
    for (int a = 0; a < 3; ++a) {
        // A size of 2.7 gives offsets 0 and 1, and -2 gives -2 and -1. A NaN size becomes 0 on
        // both ends, so it yields no cells.
        lo[a] = Truncate(std::fmin(size[a], 0.0f));
        hi[a] = Truncate(std::fmax(size[a], 0.0f));
    }
    return Expand(ConvertToGrid(startPosition, withRotation), lo, hi);
}

// Same cells as the float form for every cell a float holds exactly, and exact beyond that.
std::vector<Vector3Int> ToGridPositionWith(Vector3Int startPosition, Vector3Int size, bool) {
    int64_t lo[3], hi[3];
    for (int a = 0; a < 3; ++a) {
        lo[a] = std::min(size[a], 0);
        hi[a] = std::max(size[a], 0);
    }
    return Expand(startPosition, lo, hi);
}

// The face must be 0 to 5, as it indexes FaceOffsets directly. On false the output cell is left
// untouched.
bool TryNeighbour(Vector3Int cell, int face, Vector3Int& neighbour) {
    const Vector3Int& d = FaceOffsets[face];
    int64_t x = int64_t{cell.x} + d.x, y = int64_t{cell.y} + d.y, z = int64_t{cell.z} + d.z;
    if (!InRange(x) || !InRange(y) || !InRange(z))
        return false;
    neighbour = {static_cast<int>(x), static_cast<int>(y), static_cast<int>(z)};
    return true;
}

}  // namespace vg::GridExtensions
