/*
 * Forwards each query to the grid's solid cells, fetched anew on every call, so this view holds no
 * cells of its own that would need refreshing.
 */
#include "game/bots/BlockGridVoxels.h"

#include "game/blocks/BlockGrid.h"

namespace vg {

bool BlockGridVoxels::IsSolid(Vector3Int cell) const {
    return _grid.SolidCells().IsSolid(cell);
}

void BlockGridVoxels::ForEachSolidIn(Vector3Int min, Vector3Int max,
                                     const std::function<void(Vector3Int)>& visit) const {
    _grid.SolidCells().ForEachSolidIn(min, max, visit);
}

VoxelSnapshot BlockGridVoxels::Snapshot(Vector3Int min, Vector3Int max) const {
    return _grid.SolidCells().Snapshot(min, max);
}

}  // namespace vg
