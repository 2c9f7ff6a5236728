// A sparse world of solid cells kept in chunks, for a world that answers many path requests: a
// snapshot shares the chunks instead of copying cells, and a chunk once handed out is copied the
// next time it is written, so every snapshot taken stays as it was. Main thread only; snapshots
// may then be read on any thread.
#pragma once

#include <functional>
#include <memory>
#include <unordered_map>

#include "engine/core/Vector.h"
#include "engine/services/paths/VoxelChunk.h"
#include "engine/services/paths/VoxelSnapshot.h"

namespace vg {

class VoxelChunks {
public:
    bool IsSolid(Vector3Int c) const;
    void SetSolid(Vector3Int c, bool solid);
    void Clear() { _chunks.clear(); }
    // Every solid cell of the inclusive box, chunk by chunk.
    void ForEachSolidIn(Vector3Int min, Vector3Int max, const std::function<void(Vector3Int)>& visit) const;
    // The inclusive box; costs a pointer per chunk it spans, not a byte per cell.
    VoxelSnapshot Snapshot(Vector3Int min, Vector3Int max) const;
    // Chunks that hold a solid cell.
    size_t ChunkCount() const { return _chunks.size(); }

private:
    struct Slot {
        std::shared_ptr<VoxelChunk> chunk;
        // A snapshot holds this chunk: it is never written again, only replaced by a copy.
        mutable bool handedOut = false;
    };
    std::unordered_map<Vector3Int, Slot> _chunks;  // by chunk coordinate; no slot for an empty chunk
};

}  // namespace vg
