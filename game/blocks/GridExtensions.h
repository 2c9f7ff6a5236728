// Cells of the block grid: world points to cells (flooring, or rounding halves to even for scene
// blocks), a block's size expanded into the cells it covers, and face neighbours.
#pragma once

#include <vector>

#include "engine/core/Vector.h"

namespace vg::GridExtensions {

// Faces in the order of the renderer's face masks: +x, -x, +y, -y, +z, -z.
inline constexpr int FaceCount = 6;
inline constexpr Vector3Int FaceOffsets[FaceCount] = {{1, 0, 0},  {-1, 0, 0}, {0, 1, 0},
                                                      {0, -1, 0}, {0, 0, 1},  {0, 0, -1}};
// The face of the neighbour that looks back at us.
inline constexpr int OppositeFace(int face) {
    return face ^ 1;
}

// Rounds (halves to even) with withRotation, floors otherwise. Points beyond the integer range, and
// non-finite ones, land on the range's edge.
Vector3Int ConvertToGrid(Vector3 worldPosition, bool withRotation);

// The most cells one block may cover; block sizes read from data stay far inside it.
inline constexpr long long MaxBlockCells = 1 << 16;

// The cells a block of `size` covers from the cell of startPosition: positive sizes grow from the
// start cell, negative ones grow the other way without the start column, zero gives no cell.
// Order: x outermost, z innermost, each ascending. Cells past the integer range are left out.
// A size covering more than MaxBlockCells throws ArgumentOutOfRangeException naming "size".
std::vector<Vector3Int> ToGridPositionWith(Vector3 startPosition, Vector3 size, bool withRotation);
std::vector<Vector3Int> ToGridPositionWith(Vector3Int startPosition, Vector3Int size, bool withRotation);

// False when the neighbour would lie past the integer range.
bool TryNeighbour(Vector3Int cell, int face, Vector3Int& neighbour);

inline Vector3 CellCenter(Vector3Int cell) {
    return cell.ToVector3() + Vector3{0.5f, 0.5f, 0.5f};
}
// Floors; the form every player and bot position takes.
inline Vector3Int FloorToCell(Vector3 worldPosition) {
    return ConvertToGrid(worldPosition, false);
}

}  // namespace vg::GridExtensions
