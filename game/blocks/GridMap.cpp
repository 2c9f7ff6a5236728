#include "game/blocks/GridMap.h"

#include <functional>

namespace vg {

size_t GridMap::Home(Vector3Int cell) const {
    uint64_t h = std::hash<Vector3Int>{}(cell);
    // The hash's high bits are its best mixed: fold them into the low ones the mask keeps.
    h ^= h >> 29;
    h *= 0xBF58476D1CE4E5B9ull;
    h ^= h >> 32;
    return static_cast<size_t>(h) & (_slots.size() - 1);
}

size_t GridMap::SlotOf(Vector3Int cell) const {
    const size_t mask = _slots.size() - 1;
    for (size_t slot = Home(cell);; slot = (slot + 1) & mask) {
        const uint32_t entry = _slots[slot];
        if (entry == Empty || _entries[entry - 1].first == cell)
            return slot;
    }
}

const GridBlock* GridMap::Find(Vector3Int cell) const {
    if (_entries.empty())
        return nullptr;
    const uint32_t entry = _slots[SlotOf(cell)];
    return entry == Empty ? nullptr : _entries[entry - 1].second;
}

bool GridMap::Insert(Vector3Int cell, const GridBlock* record) {
    // At most half full, so that a probe ends soon.
    if ((_entries.size() + 1) * 2 > _slots.size())
        Grow();
    const size_t slot = SlotOf(cell);
    if (_slots[slot] != Empty)
        return false;
    _entries.emplace_back(cell, record);
    _slots[slot] = static_cast<uint32_t>(_entries.size());
    return true;
}

bool GridMap::Erase(Vector3Int cell) {
    if (_entries.empty())
        return false;
    size_t hole = SlotOf(cell);
    const uint32_t entry = _slots[hole];
    if (entry == Empty)
        return false;

    // The last entry fills the gap in the list; its slot learns its new place.
    const uint32_t last = static_cast<uint32_t>(_entries.size());
    if (entry != last) {
        _slots[SlotOf(_entries[last - 1].first)] = entry;
        _entries[entry - 1] = _entries[last - 1];
    }
    _entries.pop_back();

    // Later slots of the same run move back into the hole when their home allows it, so that no
    // probe ever stops early at it.
    const size_t mask = _slots.size() - 1;
    _slots[hole] = Empty;
    for (size_t slot = (hole + 1) & mask; _slots[slot] != Empty; slot = (slot + 1) & mask) {
        const size_t home = Home(_entries[_slots[slot] - 1].first);
        // Whether home lies cyclically in (hole, slot]: if so the entry is reached without the hole.
        const bool reachable = hole <= slot ? (hole < home && home <= slot) : (hole < home || home <= slot);
        if (reachable)
            continue;
        _slots[hole] = _slots[slot];
        _slots[slot] = Empty;
        hole = slot;
    }
    return true;
}

void GridMap::Grow() {
    Reindex(_slots.empty() ? 16 : _slots.size() * 2);
}

void GridMap::Reindex(size_t slotCount) {
    _slots.assign(slotCount, Empty);
    const size_t mask = slotCount - 1;
    for (size_t i = 0; i < _entries.size(); ++i) {
        size_t slot = Home(_entries[i].first);
        while (_slots[slot] != Empty)
            slot = (slot + 1) & mask;
        _slots[slot] = static_cast<uint32_t>(i + 1);
    }
}

}  // namespace vg
