/*
 * Builds the box of chunk slots behind a snapshot and lets single cells be written by hand. The
 * slots begin empty, which reads as air, and a chunk is allocated or copied only when a write
 * needs it.
 */
#include "engine/services/paths/VoxelSnapshot.h"

#include <algorithm>
#include <cstdlib>

namespace vg {

// The corners may come in either order and both belong to the box: x corners 4 and -3 give a
// minimum of -3 and a size of 8.
VoxelSnapshot::VoxelSnapshot(Vector3Int min, Vector3Int max)
    : _min(Vector3Int(std::min(min.x, max.x), std::min(min.y, max.y), std::min(min.z, max.z))),
      _size(
          Vector3Int(std::abs(max.x - min.x) + 1, std::abs(max.y - min.y) + 1, std::abs(max.z - min.z) + 1)) {
    _chunkMin = VoxelChunk::ChunkOf(_min);
    _chunkSize = VoxelChunk::ChunkOf(_min + _size - Vector3Int(1, 1, 1)) - _chunkMin + Vector3Int(1, 1, 1);
    // The box need not begin on a chunk border; IsSolid adds this offset to get from box to chunk
    // coordinates.
    Vector3Int offset = _min - _chunkMin * VoxelChunk::Size;
    _chunkOffset = {static_cast<uint32_t>(offset.x), static_cast<uint32_t>(offset.y),
                    static_cast<uint32_t>(offset.z)};
    _slotStrideZ = static_cast<uint32_t>(_chunkSize.x);
    _slotStrideY = static_cast<uint32_t>(_chunkSize.x) * static_cast<uint32_t>(_chunkSize.z);
    size_t slots = static_cast<size_t>(_slotStrideY) * static_cast<size_t>(_chunkSize.y);
    _chunks.resize(slots);
    _raw.resize(slots, nullptr);
}

void VoxelSnapshot::SetSolid(Vector3Int c, bool solid) {
    if (!Contains(c))
        return;
    size_t slot = SlotOf(c);
    // An empty slot is already air, so clearing a cell there needs no chunk.
    if (!_chunks[slot] && !solid)
        return;
    if (_made.empty())
        _made.resize(_chunks.size(), nullptr);
    if (!_made[slot]) {
        // A chunk handed by a world is shared; this snapshot writes its own copy.
        auto made =
            _chunks[slot] ? std::make_shared<VoxelChunk>(*_chunks[slot]) : std::make_shared<VoxelChunk>();
        // The writable pointer is taken before the move, as the slot itself keeps the chunk as
        // const.
        _made[slot] = made.get();
        Place(slot, std::move(made));
    }
    _made[slot]->Set(VoxelChunk::BitOf(c), solid);
}

size_t VoxelSnapshot::ChunkCount() const {
    // A chunk stays in its slot after its cells are cleared, so a filled slot alone does not
    // count.
    return static_cast<size_t>(std::count_if(_chunks.begin(), _chunks.end(),
                                             [](const auto& chunk) { return chunk && chunk->count > 0; }));
}

}  // namespace vg
