// A dense, immutable copy of which cells of a box are solid, taken on the main thread so that a
// search on another thread never reads the live world. Cells outside the box read as solid, so
// nothing walks out of it.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Vector.h"
#include "engine/services/paths/IVoxelWorld.h"

namespace vg {

class VoxelSnapshot {
public:
    VoxelSnapshot() = default;
    // The inclusive box min..max; both corners in cells.
    VoxelSnapshot(Vector3Int min, Vector3Int max);
    static VoxelSnapshot Take(const IVoxelWorld& world, Vector3Int min, Vector3Int max);

    Vector3Int Min() const { return _min; }
    Vector3Int Size() const { return _size; }
    bool Contains(Vector3Int c) const {
        return c.x >= _min.x && c.y >= _min.y && c.z >= _min.z && c.x < _min.x + _size.x &&
               c.y < _min.y + _size.y && c.z < _min.z + _size.z;
    }
    // Index of a contained cell: x fastest, then z, then y.
    size_t IndexOf(Vector3Int c) const {
        return static_cast<size_t>(c.x - _min.x) +
               static_cast<size_t>(_size.x) *
                   (static_cast<size_t>(c.z - _min.z) +
                    static_cast<size_t>(_size.z) * static_cast<size_t>(c.y - _min.y));
    }
    size_t CellCount() const { return _solid.size(); }
    bool IsSolid(Vector3Int c) const { return !Contains(c) || _solid[IndexOf(c)] != 0; }
    void SetSolid(Vector3Int c, bool solid) {
        if (Contains(c))
            _solid[IndexOf(c)] = solid ? 1 : 0;
    }

private:
    Vector3Int _min{};
    Vector3Int _size{};
    std::vector<uint8_t> _solid;
};

}  // namespace vg
