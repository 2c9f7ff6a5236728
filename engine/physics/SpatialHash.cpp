/*
 * Turns boxes into cell ranges and links each id into the list of every cell it covers. A cell
 * coordinate splits into a chunk coordinate, packed into a 64-bit key for an open-addressed table,
 * and a local index inside that chunk. Insert creates chunks on demand, and Remove frees a chunk
 * as its last entry goes. Both walk a range in the same z, y, x order, which lets Remove follow
 * the chain that Insert left behind. Links are stored as entry index + 1 throughout, so 0 ends a
 * list.
 */
#include "engine/physics/SpatialHash.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Errors.h"
#include "engine/core/Mathf.h"
#include "engine/physics/FreeSlots.h"

namespace vg {

namespace {
int CellFloor(float v) {
    // Keeps far-off or infinite boxes inside int range; such boxes are not indexed by cell anyway.
    constexpr float Limit = 1.0e9f;
    return Mathf::FloorToInt(std::clamp(v, -Limit, Limit));
}
}  // namespace

// Works axis by axis and yields at least one cell on each, so even a flat box is indexed.
CellRange SpatialHash::CellsOf(const Bounds& box) {
    Vector3 lo = box.Min(), hi = box.Max();
    CellRange r;
    for (int i = 0; i < 3; ++i) {
        r.min[i] = CellFloor(lo[i]);
        // A box ending exactly on a cell boundary does not reach into the next cell.
        int top = CellFloor(hi[i]);
        // A box from 2.0 to 3.0 gives top 3, lowered to 2, so it covers cell 2 alone. A flat box
        // at 3.0 keeps cell 3, because top is not above the minimum.
        if (static_cast<float>(top) == hi[i] && top > r.min[i])
            --top;
        r.max[i] = std::max(top, r.min[i]);
    }
    return r;
}

// Packs 21 bits per axis, negatives wrapping (-1 becomes 2097151), so chunk coordinates from -2^20
// to 2^20 - 1 get distinct keys. Bit 63 stays clear, so no key can equal EmptyKey.
uint64_t SpatialHash::ChunkKey(int cx, int cy, int cz) {
    constexpr uint64_t Mask = (1u << 21) - 1;
    return ((static_cast<uint64_t>(cx) & Mask) << 42) | ((static_cast<uint64_t>(cy) & Mask) << 21) |
           (static_cast<uint64_t>(cz) & Mask);
}

// Slots are picked from the low bits, which in a raw key hold only cz. The mixing lets cx and cy
// affect them too, or chunks differing only in those would start probing at one slot.
static size_t Spread(uint64_t key) {
    key ^= key >> 31;
    key *= 0x9E3779B97F4A7C15ull;
    key ^= key >> 29;
    return static_cast<size_t>(key);
}

uint32_t SpatialHash::FindChunk(int cx, int cy, int cz) const {
    uint64_t key = ChunkKey(cx, cy, cz);
    // The cache remembers misses as well as hits, so whatever adds or frees a chunk must reset
    // _lastKey.
    if (key == _lastKey)
        return _lastChunk;
    uint32_t found = NoChunk;
    if (!_keys.empty()) {
        size_t mask = _keys.size() - 1;
        // The probe ends because the table is kept at most half full, so an empty slot always
        // turns up.
        for (size_t i = Spread(key) & mask;; i = (i + 1) & mask) {
            if (_keys[i] == key) {
                found = _slots[i];
                break;
            }
            if (_keys[i] == EmptyKey)
                break;
        }
    }
    _lastKey = key;
    _lastChunk = found;
    return found;
}

// Sizes stay powers of two, as the masks need. Keys are placed afresh because a wider mask changes
// their home slots; chunk indices do not change, so the lookup cache stays valid.
void SpatialHash::GrowTable() {
    std::vector<uint64_t> keys = std::move(_keys);
    std::vector<uint32_t> slots = std::move(_slots);
    size_t size = keys.empty() ? 64 : keys.size() * 2;
    _keys.assign(size, EmptyKey);
    _slots.assign(size, NoChunk);
    for (size_t j = 0; j < keys.size(); ++j) {
        if (keys[j] == EmptyKey)
            continue;
        for (size_t i = Spread(keys[j]) & (size - 1);; i = (i + 1) & (size - 1)) {
            if (_keys[i] == EmptyKey) {
                _keys[i] = keys[j];
                _slots[i] = slots[j];
                break;
            }
        }
    }
}

uint32_t SpatialHash::FindOrAddChunk(int cx, int cy, int cz) {
    uint32_t found = FindChunk(cx, cy, cz);
    if (found != NoChunk)
        return found;
    // With 64 slots the 33rd chunk triggers growth, as 33 * 2 exceeds 64. An empty table grows
    // here too, before the mask is computed from its size.
    if ((_used + 1) * 2 > _keys.size())
        GrowTable();
    uint64_t key = ChunkKey(cx, cy, cz);
    size_t mask = _keys.size() - 1;
    size_t i = Spread(key) & mask;
    while (_keys[i] != EmptyKey)
        i = (i + 1) & mask;
    uint32_t index;
    if (!_freeChunks.empty()) {
        index = _freeChunks.back();
        _freeChunks.pop_back();
        _chunks[index] = std::make_unique<Chunk>();
    } else {
        index = static_cast<uint32_t>(_chunks.size());
        _chunks.push_back(std::make_unique<Chunk>());
    }
    _keys[i] = key;
    _slots[i] = index;
    ++_used;
    // FindChunk above has just cached this key as missing; left in place, the next lookup would
    // not see the new chunk.
    _lastKey = EmptyKey;
    return index;
}

// The key must be in the table, since the search for its slot stops only on a match. Entries are
// shifted back rather than marked deleted, so lookups may still stop at the first empty slot.
void SpatialHash::FreeChunk(uint32_t chunk, uint64_t key) {
    _chunks[chunk].reset();
    _freeChunks.push_back(chunk);
    // Linear probing: the entries after the freed one that could sit in its place move back.
    size_t mask = _keys.size() - 1;
    size_t hole = Spread(key) & mask;
    while (_keys[hole] != key)
        hole = (hole + 1) & mask;
    for (size_t j = (hole + 1) & mask; _keys[j] != EmptyKey; j = (j + 1) & mask) {
        size_t home = Spread(_keys[j]) & mask;
        // The entry stays when its home lies cyclically after the hole and up to itself.
        bool stays = hole < j ? (home > hole && home <= j) : (home > hole || home <= j);
        if (stays)
            continue;
        _keys[hole] = _keys[j];
        _slots[hole] = _slots[j];
        hole = j;
    }
    _keys[hole] = EmptyKey;
    _slots[hole] = NoChunk;
    --_used;
    _lastKey = EmptyKey;
    _lastChunk = NoChunk;
}

void SpatialHash::Insert(uint32_t id, const CellRange& cells) {
    if (id >= _firstOfId.size())
        _firstOfId.resize(std::max<size_t>(id + 1, _firstOfId.size() * 2), 0);
    // Checked before the extent or any list is touched.
    if (_firstOfId[id] != 0)
        throw InvalidOperationException("Inserting an id that is already in");
    // The extent only grows: Remove leaves it alone, so it may be wider than the cells now in use.
    if (!_hasCells) {
        _extent = cells;
        _hasCells = true;
    } else {
        for (int i = 0; i < 3; ++i) {
            _extent.min[i] = std::min(_extent.min[i], cells.min[i]);
            _extent.max[i] = std::max(_extent.max[i], cells.max[i]);
        }
    }
    uint32_t previous = 0;  // entry index + 1 of the id's last cell so far
    for (int z = cells.min.z; z <= cells.max.z; ++z)
        for (int y = cells.min.y; y <= cells.max.y; ++y)
            for (int x = cells.min.x; x <= cells.max.x; ++x) {
                const uint32_t entry = TakeFreeSlot(_entries, _freeEntries);
                Chunk& chunk = *_chunks[FindOrAddChunk(x >> ChunkShift, y >> ChunkShift, z >> ChunkShift)];
                int local = Local({x, y, z});
                uint32_t& head = chunk.head[local];
                // New entries go to the front of the cell's list, so the old head, if any, gets
                // this one as its prev.
                _entries[entry] = {id, head, 0, 0};
                if (head != 0)
                    _entries[head - 1].prev = entry + 1;
                head = entry + 1;
                (previous ? _entries[previous - 1].nextOfId : _firstOfId[id]) = entry + 1;
                previous = entry + 1;
                ++chunk.population[local];
                ++chunk.count;
            }
}

void SpatialHash::Remove(uint32_t id, const CellRange& cells) {
    if (id >= _firstOfId.size() || _firstOfId[id] == 0)
        throw InvalidOperationException("Removing an id from a cell it was never in");
    uint32_t link = _firstOfId[id];
    for (int z = cells.min.z; z <= cells.max.z; ++z)
        for (int y = cells.min.y; y <= cells.max.y; ++y)
            for (int x = cells.min.x; x <= cells.max.x; ++x) {
                uint32_t c = FindChunk(x >> ChunkShift, y >> ChunkShift, z >> ChunkShift);
                // The chain must run in step with the cells: each link has to exist and belong to
                // this id.
                if (c == NoChunk || link == 0 || _entries[link - 1].id != id)
                    throw InvalidOperationException("Removing an id from a cell it was never in");
                Chunk& chunk = *_chunks[c];
                int local = Local({x, y, z});
                const uint32_t entry = link - 1;
                const Entry e = _entries[entry];
                // Without a predecessor the entry must be the cell's head; a different head means
                // the range is not the one inserted.
                if (e.prev == 0) {
                    if (chunk.head[local] != link)
                        throw InvalidOperationException("Removing an id from a cell it was never in");
                    chunk.head[local] = e.next;
                } else {
                    _entries[e.prev - 1].next = e.next;
                }
                if (e.next != 0)
                    _entries[e.next - 1].prev = e.prev;
                link = e.nextOfId;
                _freeEntries.push_back(entry);
                --chunk.population[local];
                // This comes last because FreeChunk destroys the chunk that the reference above
                // points to.
                if (--chunk.count == 0)
                    FreeChunk(c, ChunkKey(x >> ChunkShift, y >> ChunkShift, z >> ChunkShift));
            }
    _firstOfId[id] = 0;
}

}  // namespace vg
