/*
 * An A* search over the walkable cells of a snapshot, with a helper that first moves a free point
 * onto a walkable cell. The search keeps its cost, parent and stamp arrays between calls and tells
 * fresh entries from old ones by a search number, so a new search need not clear them. Cells leave
 * a heap in order of cost so far plus estimate; the parent links are then walked back from the
 * goal, or from the cell with the lowest estimate when the goal cannot be reached.
 */
#include "engine/services/paths/VoxelSearch.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/services/paths/VoxelGraph.h"

namespace vg {

// Tries the cell holding the point first, then scans the neighbours and keeps the one whose feet
// centre is closest. On a tie the first one scanned wins, so the lower cell is preferred and the
// answer is repeatable.
std::optional<Vector3Int> VoxelSearch::NearestWalkable(const VoxelSnapshot& world, Vector3 point) {
    VoxelGraph graph(world);
    // Floor, not a plain cast: a cast turns -0.5 into cell 0, while the point lies in cell -1.
    Vector3Int base(static_cast<int>(std::floor(point.x)), static_cast<int>(std::floor(point.y)),
                    static_cast<int>(std::floor(point.z)));
    if (graph.Walkable(base))
        return base;
    std::optional<Vector3Int> best;
    float bestDistance = std::numeric_limits<float>::max();
    for (int dy = -VoxelGraph::MaxDrop; dy <= 2; ++dy)
        for (int dz = -1; dz <= 1; ++dz)
            for (int dx = -1; dx <= 1; ++dx) {
                Vector3Int c = base + Vector3Int(dx, dy, dz);
                if (!graph.Walkable(c))
                    continue;
                Vector3 feet(static_cast<float>(c.x) + 0.5f, static_cast<float>(c.y),
                             static_cast<float>(c.z) + 0.5f);
                float d = (feet - point).SqrMagnitude();
                if (d < bestDistance) {
                    bestDistance = d;
                    best = c;
                }
            }
    return best;
}

// Both ends must be walkable, or the result keeps its default outcome, NoStart. GaveUp and
// Cancelled return with no cells and zero cost; Found and Partial carry a path that includes the
// start.
VoxelSearchResult VoxelSearch::Find(const VoxelSnapshot& world, Vector3Int start, Vector3Int goal,
                                    int maxExpanded, const std::atomic<bool>* cancel) {
    VoxelSearchResult result;
    VoxelGraph graph(world);
    if (!graph.Walkable(start) || !graph.Walkable(goal))
        return result;

    size_t cells = world.CellCount();
    // The arrays only grow. A smaller snapshot reuses them although its indices mean other cells,
    // which is harmless because entries count only under the current search number.
    if (_g.size() < cells) {
        _g.resize(cells);
        _parent.resize(cells);
        _stamp.assign(cells, 0);
        _closed.assign(cells, 0);
        _search = 0;
    }
    if (++_search == 0) {  // wrapped: old stamps could collide
        std::fill(_stamp.begin(), _stamp.end(), 0);
        std::fill(_closed.begin(), _closed.end(), 0);
        _search = 1;
    }
    const uint32_t search = _search;
    const Vector3Int size = world.Size(), origin = world.Min();
    const uint32_t sx = static_cast<uint32_t>(size.x), sxz = sx * static_cast<uint32_t>(size.z);
    // The inverse of IndexOf. In a box 4 wide and 3 deep, index 17 gives x = 17 % 4 = 1, y = 17 /
    // 12 = 1 and z = (17 / 4) % 3 = 1.
    auto cellOf = [&](uint32_t i) {
        return Vector3Int(static_cast<int>(i % sx), static_cast<int>(i / sxz),
                          static_cast<int>((i / sx) % size.z)) +
               origin;
    };
    // The standard heap keeps its largest element in front, so the comparison is reversed to bring
    // out the lowest f.
    auto later = [](const Open& a, const Open& b) { return a.f > b.f; };

    _heap.clear();
    uint32_t startIndex = static_cast<uint32_t>(world.IndexOf(start));
    uint32_t goalIndex = static_cast<uint32_t>(world.IndexOf(goal));
    _g[startIndex] = 0;
    _parent[startIndex] = -1;
    _stamp[startIndex] = search;
    _heap.push_back({VoxelGraph::Estimate(start, goal), startIndex});

    uint32_t nearest = startIndex;
    float nearestEstimate = VoxelGraph::Estimate(start, goal);
    bool found = false;
    while (!_heap.empty()) {
        std::pop_heap(_heap.begin(), _heap.end(), later);
        Open top = _heap.back();
        _heap.pop_back();
        if (_closed[top.index] == search)
            continue;  // a stale, costlier entry of a cell already done
        _closed[top.index] = search;
        // The goal counts when it is popped, not when it is first pushed, since a cheaper way to
        // it may still turn up. Testing it before the bound lets a goal popped just as the bound
        // is reached still succeed.
        if (top.index == goalIndex) {
            found = true;
            break;
        }
        if (result.expanded >= maxExpanded) {
            result.outcome = VoxelSearchOutcome::GaveUp;
            return result;
        }
        ++result.expanded;
        // The flag is read once every 1024 expansions to keep the loop cheap, so a shorter search
        // finishes without seeing it. Relaxed order is enough because no other data is read on the
        // strength of the flag.
        if (cancel && (result.expanded & 1023) == 0 && cancel->load(std::memory_order_relaxed)) {
            result.outcome = VoxelSearchOutcome::Cancelled;
            return result;
        }
        Vector3Int cell = cellOf(top.index);
        // f was stored as g plus the estimate, so subtracting g gives the estimate back without
        // computing it again.
        float estimate = top.f - _g[top.index];
        if (estimate < nearestEstimate) {
            nearestEstimate = estimate;
            nearest = top.index;
        }
        float g = _g[top.index];
        graph.ForEachMove(cell, [&](Vector3Int next, float cost) {
            uint32_t i = static_cast<uint32_t>(world.IndexOf(next));
            if (_closed[i] == search)
                return;
            float ng = g + cost;
            // Without the stamp test, a cost left by an earlier search could block this one. An
            // improved cell is pushed again, and its older heap entry is dropped when popped.
            if (_stamp[i] == search && _g[i] <= ng)
                return;
            _stamp[i] = search;
            _g[i] = ng;
            _parent[i] = static_cast<int32_t>(top.index);
            _heap.push_back({ng + VoxelGraph::Estimate(next, goal), i});
            std::push_heap(_heap.begin(), _heap.end(), later);
        });
    }

    uint32_t end = found ? goalIndex : nearest;
    result.outcome = found ? VoxelSearchOutcome::Found : VoxelSearchOutcome::Partial;
    result.cost = _g[end];
    // The start's parent is -1, which ends the walk; the cells come out end first and are reversed
    // below.
    for (int32_t i = static_cast<int32_t>(end); i >= 0; i = _parent[static_cast<uint32_t>(i)])
        result.cells.push_back(cellOf(static_cast<uint32_t>(i)));
    std::reverse(result.cells.begin(), result.cells.end());
    return result;
}

}  // namespace vg
