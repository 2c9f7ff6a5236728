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
    bool IsSolid(Vector3Int c) const {
        if (!Contains(c))
            return true;
        const VoxelChunk* chunk = _chunks[SlotOf(c)].get();
        return chunk && chunk->Get(VoxelChunk::BitOf(c));
    }
    // For snapshots built by hand; a chunk shared with a world is copied before it is written.
    void SetSolid(Vector3Int c, bool solid);
    // Chunk slots of the box that hold a solid cell.
    size_t ChunkCount() const;

private:
    friend class VoxelChunks;

    size_t SlotOf(Vector3Int c) const {
        Vector3Int k = VoxelChunk::ChunkOf(c) - _chunkMin;
        return static_cast<size_t>(k.x) +
               static_cast<size_t>(_chunkSize.x) *
                   (static_cast<size_t>(k.z) + static_cast<size_t>(_chunkSize.z) * static_cast<size_t>(k.y));
    }

    Vector3Int _min{};
    Vector3Int _size{};
    Vector3Int _chunkMin{};
    Vector3Int _chunkSize{};
    // Slot per chunk of the box, laid out as the cells are; empty for a chunk with no solid cell.
    std::vector<std::shared_ptr<const VoxelChunk>> _chunks;
    // The slot's chunk when this snapshot made it (SetSolid), so it may write it; sized on first use.
    std::vector<VoxelChunk*> _made;
};

}  // namespace vg
