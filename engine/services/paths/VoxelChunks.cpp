/*
 * Stores solid cells in a hash map of chunks and shares those chunks with snapshots by copy on
 * write. Snapshot marks each chunk it hands out, and the next real change in SetSolid replaces a
 * marked chunk with a private copy. A chunk without solid cells has no entry, so a missing one
 * reads as air.
 */
#include "engine/services/paths/VoxelChunks.h"

#include <algorithm>
#include <bit>

namespace vg {

bool VoxelChunks::IsSolid(Vector3Int c) const {
    auto it = _chunks.find(VoxelChunk::ChunkOf(c));
    return it != _chunks.end() && it->second.chunk->Get(VoxelChunk::BitOf(c));
}

void VoxelChunks::SetSolid(Vector3Int c, bool solid) {
    Vector3Int key = VoxelChunk::ChunkOf(c);
    // Cell (-1, 0, 17) lies in chunk (-1, 0, 1) at bit 15 + 1 * 16 = 31.
    int bit = VoxelChunk::BitOf(c);
    auto it = _chunks.find(key);
    if (it == _chunks.end()) {
        if (!solid)
            return;
        it = _chunks.emplace(key, Slot{std::make_shared<VoxelChunk>()}).first;
    }
    Slot& slot = it->second;
    // Checked before the copy below, so a write that changes nothing does not duplicate a shared
    // chunk.
    if (slot.chunk->Get(bit) == solid)
        return;
    if (slot.handedOut) {
        // Must precede the write: snapshots keep the old object, possibly being read on another
        // thread, while the world moves on to the copy.
        slot.chunk = std::make_shared<VoxelChunk>(*slot.chunk);
        slot.handedOut = false;
    }
    slot.chunk->Set(bit, solid);
    if (slot.chunk->count == 0)
        _chunks.erase(it);
}

// The visitor must not change this world: SetSolid may erase or replace the chunk being walked.
void VoxelChunks::ForEachSolidIn(Vector3Int min, Vector3Int max,
                                 const std::function<void(Vector3Int)>& visit) const {
    Vector3Int lo = VoxelChunk::ChunkOf(min), hi = VoxelChunk::ChunkOf(max);
    for (int cy = lo.y; cy <= hi.y; ++cy)
        for (int cz = lo.z; cz <= hi.z; ++cz)
            for (int cx = lo.x; cx <= hi.x; ++cx) {
                auto it = _chunks.find({cx, cy, cz});
                if (it == _chunks.end())
                    continue;
                const VoxelChunk& chunk = *it->second.chunk;
                Vector3Int origin(cx * VoxelChunk::Size, cy * VoxelChunk::Size, cz * VoxelChunk::Size);
                // Clearing the lowest set bit each round makes the cost follow the solid cells,
                // not all 4096.
                for (size_t w = 0; w < chunk.words.size(); ++w)
                    for (uint64_t word = chunk.words[w]; word != 0; word &= word - 1) {
                        // Undoes BitOf: word 4 with bit 44 is 300, which gives x 12, y 1, z 2.
                        int bit = static_cast<int>(w) * 64 + std::countr_zero(word);
                        Vector3Int c =
                            origin + Vector3Int(bit & VoxelChunk::Mask, bit >> (2 * VoxelChunk::Shift),
                                                (bit >> VoxelChunk::Shift) & VoxelChunk::Mask);
                        // Chunks at the edge of the box also hold cells outside it.
                        if (c.x >= min.x && c.y >= min.y && c.z >= min.z && c.x <= max.x && c.y <= max.y &&
                            c.z <= max.z)
                            visit(c);
                    }
            }
}

VoxelSnapshot VoxelChunks::Snapshot(Vector3Int min, Vector3Int max) const {
    VoxelSnapshot snapshot(min, max);
    // The index advances for missing chunks too, which keeps later chunks in their proper places.
    size_t slot = 0;  // slots run x fastest, then z, then y
    for (int y = 0; y < snapshot._chunkSize.y; ++y)
        for (int z = 0; z < snapshot._chunkSize.z; ++z)
            for (int x = 0; x < snapshot._chunkSize.x; ++x, ++slot) {
                auto it = _chunks.find(snapshot._chunkMin + Vector3Int(x, y, z));
                if (it == _chunks.end())
                    continue;
                it->second.handedOut = true;
                snapshot.Place(slot, it->second.chunk);
            }
    return snapshot;
}

}  // namespace vg
