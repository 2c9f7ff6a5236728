// What the path finder needs to know of a block world: which cells are solid. The game's grid
// answers it; the engine knows nothing else about blocks.
#pragma once

#include <functional>

#include "engine/core/Vector.h"
#include "engine/services/paths/VoxelSnapshot.h"

namespace vg {

class IVoxelWorld {
public:
    virtual ~IVoxelWorld() = default;
    virtual bool IsSolid(Vector3Int cell) const = 0;
    // Calls visit for every solid cell in the inclusive box. The default asks every cell; a sparse
    // world does better by walking what it holds.
    virtual void ForEachSolidIn(Vector3Int min, Vector3Int max,
                                const std::function<void(Vector3Int)>& visit) const;
    // The inclusive box as a snapshot for a search on another thread. The default copies what
    // ForEachSolidIn visits; a world that keeps its cells in VoxelChunks hands out shared chunks.
    virtual VoxelSnapshot Snapshot(Vector3Int min, Vector3Int max) const;
};

}  // namespace vg
