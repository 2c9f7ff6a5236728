#include "game/bots/BlockGridVoxels.h"

#include "game/blocks/BlockGrid.h"

namespace vg {

bool BlockGridVoxels::IsSolid(Vector3Int cell) const {
    auto it = _grid.Cells().find(cell);
    return it != _grid.Cells().end() && !it->second->TriggerCollider();
}

void BlockGridVoxels::ForEachSolidIn(Vector3Int min, Vector3Int max,
                                     const std::function<void(Vector3Int)>& visit) const {
    // Whichever is smaller: the blocks held or the cells of the box.
    double volume = static_cast<double>(max.x - min.x + 1) * (max.y - min.y + 1) * (max.z - min.z + 1);
    if (volume < static_cast<double>(_grid.CellCount())) {
        IVoxelWorld::ForEachSolidIn(min, max, visit);
        return;
    }
    for (const auto& [cell, block] : _grid.Cells())
        if (!block->TriggerCollider() && cell.x >= min.x && cell.y >= min.y && cell.z >= min.z &&
            cell.x <= max.x && cell.y <= max.y && cell.z <= max.z)
            visit(cell);
}

}  // namespace vg
