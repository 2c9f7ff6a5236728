// Index of ids by the unit cells their boxes cover, in chunks of 8x8x8 cells found through a hash,
// so a query visits what it crosses and adding or removing a block is a few array writes.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Vector.h"
#include "engine/physics/Bounds.h"

namespace vg {

// Cells from min to max, both included.
struct CellRange {
    Vector3Int min, max;
    long long CellCount() const {
        return static_cast<long long>(max.x - min.x + 1) * (max.y - min.y + 1) * (max.z - min.z + 1);
    }
    bool operator==(const CellRange&) const = default;
};

class SpatialHash {
public:
    static constexpr int ChunkShift = 3;
    static constexpr int ChunkSize = 1 << ChunkShift;
    static constexpr int ChunkCells = ChunkSize * ChunkSize * ChunkSize;
    // Cells a box occupies: a unit block spanning x..x+1 sits in cell x alone.
    static CellRange CellsOf(const Bounds& box);

    void Insert(uint32_t id, const CellRange& cells);
    // The range must be the one the id was inserted with.
    void Remove(uint32_t id, const CellRange& cells);
    size_t EntryCount() const { return _entries.size() - _freeEntries.size(); }
    // Chunks holding at least one id: a chunk left empty is let go, so a body that travels far
    // (an item falling for ever) does not leave a trail of them.
    size_t ChunkCount() const { return _used; }
    // Every cell that ever held an id lies inside this range (empty before the first insert).
    bool HasCells() const { return _hasCells; }
    const CellRange& Extent() const { return _extent; }

    // Calls fn(id) for each id in the cell.
    template <typename Fn>
    void ForEachInCell(Vector3Int cell, Fn&& fn) const;
    // Calls fn(id) for each id in each cell of the range; an id in several cells comes several times.
    // Cells holding more than maxPerCell ids are passed over whole, at the cost of one read each.
    template <typename Fn>
    void ForEachInRange(const CellRange& range, Fn&& fn, uint32_t maxPerCell = NoLimit) const;
    static constexpr uint32_t NoLimit = 0xFFFFFFFFu;

private:
    static constexpr uint32_t NoChunk = 0xFFFFFFFFu;
    static constexpr uint64_t EmptyKey = ~0ull;
    struct Chunk {
        uint32_t head[ChunkCells] = {};  // entry index + 1, 0 for an empty cell
        uint32_t population[ChunkCells] = {};
        int count = 0;
    };
    // Each cell's entries form a list both ways, and each id's entries a list of their own in the
    // order of its cells, so removing an id costs its cells, not the crowd it shares them with.
    struct Entry {
        uint32_t id;
        uint32_t next;      // entry index + 1 in the cell's list
        uint32_t prev;      // entry index + 1 in the cell's list, 0 for the cell's first
        uint32_t nextOfId;  // entry index + 1 of the id's next cell
    };
    static uint64_t ChunkKey(int cx, int cy, int cz);
    static int Local(Vector3Int cell) {
        return (cell.x & (ChunkSize - 1)) | ((cell.y & (ChunkSize - 1)) << ChunkShift) |
               ((cell.z & (ChunkSize - 1)) << (2 * ChunkShift));
    }
    uint32_t FindChunk(int cx, int cy, int cz) const;
    uint32_t FindOrAddChunk(int cx, int cy, int cz);
    void DropChunk(int cx, int cy, int cz);
    void GrowTable();

    std::vector<uint64_t> _keys;
    std::vector<uint32_t> _slots;
    size_t _used = 0;
    std::vector<Chunk> _chunks;
    std::vector<uint32_t> _freeChunks;  // empty chunks, all cells zero, to be reused
    std::vector<Entry> _entries;
    std::vector<uint32_t> _freeEntries;
    std::vector<uint32_t> _firstOfId;  // entry index + 1 of each id's first cell, 0 when not in
    CellRange _extent{};
    bool _hasCells = false;
    // Consecutive cells mostly share a chunk.
    mutable uint64_t _lastKey = EmptyKey;
    mutable uint32_t _lastChunk = NoChunk;
};

template <typename Fn>
void SpatialHash::ForEachInCell(Vector3Int cell, Fn&& fn) const {
    uint32_t chunk = FindChunk(cell.x >> ChunkShift, cell.y >> ChunkShift, cell.z >> ChunkShift);
    if (chunk == NoChunk)
        return;
    for (uint32_t e = _chunks[chunk].head[Local(cell)]; e != 0; e = _entries[e - 1].next)
        fn(_entries[e - 1].id);
}

template <typename Fn>
void SpatialHash::ForEachInRange(const CellRange& range, Fn&& fn, uint32_t maxPerCell) const {
    if (!_hasCells)
        return;
    Vector3Int lo{std::max(range.min.x, _extent.min.x), std::max(range.min.y, _extent.min.y),
                  std::max(range.min.z, _extent.min.z)};
    Vector3Int hi{std::min(range.max.x, _extent.max.x), std::min(range.max.y, _extent.max.y),
                  std::min(range.max.z, _extent.max.z)};
    if (lo.x > hi.x || lo.y > hi.y || lo.z > hi.z)
        return;
    for (int cz = lo.z >> ChunkShift; cz <= hi.z >> ChunkShift; ++cz)
        for (int cy = lo.y >> ChunkShift; cy <= hi.y >> ChunkShift; ++cy)
            for (int cx = lo.x >> ChunkShift; cx <= hi.x >> ChunkShift; ++cx) {
                uint32_t chunk = FindChunk(cx, cy, cz);
                if (chunk == NoChunk)
                    continue;
                const Chunk& c = _chunks[chunk];
                int x0 = std::max(lo.x, cx << ChunkShift),
                    x1 = std::min(hi.x, (cx << ChunkShift) + ChunkSize - 1);
                int y0 = std::max(lo.y, cy << ChunkShift),
                    y1 = std::min(hi.y, (cy << ChunkShift) + ChunkSize - 1);
                int z0 = std::max(lo.z, cz << ChunkShift),
                    z1 = std::min(hi.z, (cz << ChunkShift) + ChunkSize - 1);
                for (int z = z0; z <= z1; ++z)
                    for (int y = y0; y <= y1; ++y)
                        for (int x = x0; x <= x1; ++x) {
                            int local = Local({x, y, z});
                            if (c.population[local] > maxPerCell)
                                continue;
                            for (uint32_t e = c.head[local]; e != 0; e = _entries[e - 1].next)
                                fn(_entries[e - 1].id);
                        }
            }
}

}  // namespace vg
