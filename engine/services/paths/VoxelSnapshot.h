// An immutable copy of which cells of a box are solid, taken on the main thread so that a search
// on another thread never reads the live world. Cells outside the box read as solid, so nothing
// walks out of it. The copy holds chunks that the world may share with it: a world that changes
// later copies the chunk it writes, so a snapshot taken is never changed by the world.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/Vector.h"
#include "engine/services/paths/VoxelChunk.h"

namespace vg {

class VoxelSnapshot {
public:
    VoxelSnapshot() = default;
    // An empty (all air) inclusive box min..max; both corners in cells.
    VoxelSnapshot(Vector3Int min, Vector3Int max);
    // Move-only: chunks this snapshot made itself may still be written by SetSolid.
    VoxelSnapshot(VoxelSnapshot&&) = default;
    VoxelSnapshot& operator=(VoxelSnapshot&&) = default;
    VoxelSnapshot(const VoxelSnapshot&) = delete;
    VoxelSnapshot& operator=(const VoxelSnapshot&) = delete;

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
    // Cells of the box.
    size_t CellCount() const {
        return static_cast<size_t>(_size.x) * static_cast<size_t>(_size.y) * static_cast<size_t>(_size.z);
    }
    // The search's innermost question, so kept to one compare an axis: a cell before the box wraps
    // to a large offset.
    bool IsSolid(Vector3Int c) const {
        uint32_t x = static_cast<uint32_t>(c.x) - static_cast<uint32_t>(_min.x);
        uint32_t y = static_cast<uint32_t>(c.y) - static_cast<uint32_t>(_min.y);
        uint32_t z = static_cast<uint32_t>(c.z) - static_cast<uint32_t>(_min.z);
        if (x >= static_cast<uint32_t>(_size.x) || y >= static_cast<uint32_t>(_size.y) ||
            z >= static_cast<uint32_t>(_size.z))
            return true;
        // From the box's corner to the corner of its first chunk.
        x += _chunkOffset.x;
        y += _chunkOffset.y;
        z += _chunkOffset.z;
        constexpr uint32_t shift = VoxelChunk::Shift, mask = VoxelChunk::Mask;
        const VoxelChunk* chunk =
            _raw[(x >> shift) + _slotStrideZ * (z >> shift) + _slotStrideY * (y >> shift)];
        return chunk &&
               chunk->Get(static_cast<int>((x & mask) | (z & mask) << shift | (y & mask) << (2 * shift)));
    }
    // For snapshots built by hand; a chunk shared with a world is copied before it is written.
    void SetSolid(Vector3Int c, bool solid);
    // Chunk slots of the box that hold a solid cell.
    size_t ChunkCount() const;

private:
    friend class VoxelChunks;

    size_t SlotOf(Vector3Int c) const {
        Vector3Int k = VoxelChunk::ChunkOf(c) - _chunkMin;
        return static_cast<size_t>(k.x) + _slotStrideZ * static_cast<size_t>(k.z) +
               _slotStrideY * static_cast<size_t>(k.y);
    }
    void Place(size_t slot, std::shared_ptr<const VoxelChunk> chunk) {
        _raw[slot] = chunk.get();
        _chunks[slot] = std::move(chunk);
    }

    struct Offset {
        uint32_t x = 0, y = 0, z = 0;
    };

    Vector3Int _min{};
    Vector3Int _size{};
    Vector3Int _chunkMin{};
    Vector3Int _chunkSize{};
    Offset _chunkOffset;
    uint32_t _slotStrideZ = 0, _slotStrideY = 0;
    // Slot per chunk of the box, laid out as the cells are; empty for a chunk with no solid cell.
    std::vector<std::shared_ptr<const VoxelChunk>> _chunks;
    std::vector<const VoxelChunk*> _raw;  // the same, for the lookup
    // The slot's chunk when this snapshot made it (SetSolid), so it may write it; sized on first use.
    std::vector<VoxelChunk*> _made;
};

}  // namespace vg
