// The walking graph over a snapshot: a node is an air cell a body stands in (solid below, room for
// the body's height), and the moves are a walk to one of eight neighbours (diagonals only where
// both sides are open), a step up of one block, or a drop of a few. Costs favour flat walking.
#pragma once

#include <cmath>

#include "engine/core/Vector.h"
#include "engine/services/paths/VoxelSnapshot.h"

namespace vg {

class VoxelGraph {
public:
    static constexpr int BodyHeight = 2;
    static constexpr int MaxDrop = 3;
    // Extra cost on top of the horizontal step: climbing is slow and jumpy, falling a little risky.
    static constexpr float StepUpCost = 1.0f;
    static constexpr float DropCostPerBlock = 0.5f;
    static constexpr float DiagonalCost = 1.41421356f;

    explicit VoxelGraph(const VoxelSnapshot& world) : _world(world) {}

    bool Open(Vector3Int c) const { return !_world.IsSolid(c); }
    // Feet and head cells free.
    bool Passable(Vector3Int c) const { return Open(c) && Open(c + Vector3Int(0, 1, 0)); }
    bool Walkable(Vector3Int c) const { return Passable(c) && !Open(c - Vector3Int(0, 1, 0)); }

    // Calls visit(neighbour, cost) for every move out of a walkable cell.
    template <typename Visit>
    void ForEachMove(Vector3Int c, Visit&& visit) const {
        static constexpr int Straight[4][2] = {{1, 0}, {-1, 0}, {0, 1}, {0, -1}};
        const Vector3Int up(0, 1, 0);
        const bool headroom = Open(c + up * 2);
        for (const auto& d : Straight) {
            Vector3Int n = c + Vector3Int(d[0], 0, d[1]);
            if (Passable(n)) {
                if (!Open(n - up)) {
                    visit(n, 1.0f);
                    continue;
                }
                // No floor: fall to the first floor within reach.
                for (int k = 1; k <= MaxDrop; ++k) {
                    Vector3Int m = n - up * k;
                    if (!Open(m))
                        break;
                    if (!Open(m - up)) {
                        visit(m, 1.0f + DropCostPerBlock * static_cast<float>(k));
                        break;
                    }
                }
            } else if (headroom && !Open(n) && Passable(n + up)) {
                visit(n + up, 1.0f + StepUpCost);
            }
        }
        static constexpr int Diagonal[4][2] = {{1, 1}, {1, -1}, {-1, 1}, {-1, -1}};
        for (const auto& d : Diagonal) {
            Vector3Int n = c + Vector3Int(d[0], 0, d[1]);
            if (Walkable(n) && Passable(c + Vector3Int(d[0], 0, 0)) && Passable(c + Vector3Int(0, 0, d[1])))
                visit(n, DiagonalCost);
        }
    }

    // Never more than the cheapest way there, so A* stays optimal.
    static float Estimate(Vector3Int from, Vector3Int to) {
        float dx = std::fabs(static_cast<float>(to.x - from.x));
        float dz = std::fabs(static_cast<float>(to.z - from.z));
        float lo = dx < dz ? dx : dz, hi = dx < dz ? dz : dx;
        float dy = static_cast<float>(to.y - from.y);
        float vertical = dy > 0 ? dy * StepUpCost : -dy * DropCostPerBlock;
        return hi + (DiagonalCost - 1.0f) * lo + vertical;
    }

    const VoxelSnapshot& World() const { return _world; }

private:
    const VoxelSnapshot& _world;
};

}  // namespace vg
