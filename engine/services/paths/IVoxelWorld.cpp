/*
 * Supplies the fallback box walk and copy for worlds that only answer IsSolid.
 */
#include "engine/services/paths/IVoxelWorld.h"

namespace vg {

void IVoxelWorld::ForEachSolidIn(Vector3Int min, Vector3Int max,
                                 const std::function<void(Vector3Int)>& visit) const {
    for (int y = min.y; y <= max.y; ++y)
        for (int z = min.z; z <= max.z; ++z)
            for (int x = min.x; x <= max.x; ++x)
                if (IsSolid({x, y, z}))
                    visit({x, y, z});
}

VoxelSnapshot IVoxelWorld::Snapshot(Vector3Int min, Vector3Int max) const {
    VoxelSnapshot snapshot(min, max);
    // The bounds are read back from the snapshot so that all it covers gets filled; the upper
    // corner is inclusive, so a minimum of 0 and size 16 end at 15.
    Vector3Int lo = snapshot.Min();
    Vector3Int hi = lo + snapshot.Size() - Vector3Int(1, 1, 1);
    ForEachSolidIn(lo, hi, [&](Vector3Int c) { snapshot.SetSolid(c, true); });
    return snapshot;
}

}  // namespace vg
