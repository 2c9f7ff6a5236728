// The block grid as the path finder sees it: a cell is solid when a block that is not a trigger
// covers it (placeholders too: something stands there). Reads the grid's own chunked copy of its
// solid cells, kept in step with every block placed and broken, so a request sees all of them and
// its snapshot costs the chunks it spans rather than a walk of every block.
#pragma once

#include "engine/services/paths/IVoxelWorld.h"

namespace vg {

class BlockGrid;

class BlockGridVoxels final : public IVoxelWorld {
public:
    // Borrowed; the grid outlives this view.
    explicit BlockGridVoxels(const BlockGrid& grid) : _grid(grid) {}

    bool IsSolid(Vector3Int cell) const override;
    void ForEachSolidIn(Vector3Int min, Vector3Int max,
                        const std::function<void(Vector3Int)>& visit) const override;
    VoxelSnapshot Snapshot(Vector3Int min, Vector3Int max) const override;

private:
    const BlockGrid& _grid;
};

}  // namespace vg
