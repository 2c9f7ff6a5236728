// A* over the walking graph of a snapshot, with a bound on expanded nodes. Keeps its scratch
// arrays between searches, so one instance per thread; not shared.
#pragma once

#include <atomic>
#include <cstdint>
#include <optional>
#include <vector>

#include "engine/core/Vector.h"
#include "engine/services/paths/VoxelSnapshot.h"

namespace vg {

enum class VoxelSearchOutcome {
    Found,      // the goal is reached
    Partial,    // every reachable cell was tried; the cells lead to the one nearest the goal
    NoStart,    // no walkable cell at the start or no walkable cell near the goal
    GaveUp,     // the node bound ran out
    Cancelled,  // stopped from outside
};

struct VoxelSearchResult {
    VoxelSearchOutcome outcome = VoxelSearchOutcome::NoStart;
    std::vector<Vector3Int> cells;  // feet cells from start to end
    float cost = 0;
    int expanded = 0;
};

class VoxelSearch {
public:
    // A body standing near a point: the walkable cell closest to it within a cell sideways, from
    // MaxDrop below to two above (a body in a jump, a target given at a block's centre).
    static std::optional<Vector3Int> NearestWalkable(const VoxelSnapshot& world, Vector3 point);

    VoxelSearchResult Find(const VoxelSnapshot& world, Vector3Int start, Vector3Int goal, int maxExpanded,
                           const std::atomic<bool>* cancel = nullptr);

private:
    struct Open {
        float f;
        uint32_t index;
    };
    std::vector<float> _g;
    std::vector<int32_t> _parent;
    std::vector<uint32_t> _stamp;   // a cell's g and parent are valid when its stamp is this search's
    std::vector<uint32_t> _closed;  // a cell is done when its closed stamp is this search's
    std::vector<Open> _heap;
    uint32_t _search = 0;
};

}  // namespace vg
