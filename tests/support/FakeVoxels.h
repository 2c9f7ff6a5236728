// A voxel world of solid cells held in a set, for path-finding tests.
#pragma once

#include <set>

#include "engine/services/paths/IVoxelWorld.h"

namespace vg::test {

class FakeVoxels final : public IVoxelWorld {
public:
    bool IsSolid(Vector3Int c) const override { return _solid.count(c) != 0; }
    // Every cell of the inclusive box.
    void Fill(Vector3Int from, Vector3Int to, bool solid = true) {
        for (int x = from.x; x <= to.x; ++x)
            for (int y = from.y; y <= to.y; ++y)
                for (int z = from.z; z <= to.z; ++z)
                    solid ? (void)_solid.insert({x, y, z}) : (void)_solid.erase({x, y, z});
    }

private:
    std::set<Vector3Int> _solid;
};

}  // namespace vg::test
