#include "engine/services/paths/VoxelSnapshot.h"

#include <algorithm>

namespace vg {

void IVoxelWorld::ForEachSolidIn(Vector3Int min, Vector3Int max,
                                 const std::function<void(Vector3Int)>& visit) const {
    for (int y = min.y; y <= max.y; ++y)
        for (int z = min.z; z <= max.z; ++z)
            for (int x = min.x; x <= max.x; ++x)
                if (IsSolid({x, y, z}))
                    visit({x, y, z});
}

VoxelSnapshot::VoxelSnapshot(Vector3Int min, Vector3Int max)
    : _min(Vector3Int(std::min(min.x, max.x), std::min(min.y, max.y), std::min(min.z, max.z))),
      _size(
          Vector3Int(std::abs(max.x - min.x) + 1, std::abs(max.y - min.y) + 1, std::abs(max.z - min.z) + 1)),
      _solid(static_cast<size_t>(_size.x) * static_cast<size_t>(_size.y) * static_cast<size_t>(_size.z), 0) {}

VoxelSnapshot VoxelSnapshot::Take(const IVoxelWorld& world, Vector3Int min, Vector3Int max) {
    VoxelSnapshot snapshot(min, max);
    Vector3Int lo = snapshot._min;
    Vector3Int hi = lo + snapshot._size - Vector3Int(1, 1, 1);
    world.ForEachSolidIn(lo, hi, [&](Vector3Int c) { snapshot.SetSolid(c, true); });
    return snapshot;
}

}  // namespace vg
