// The grid's cells and the record under each: a dense list of (cell, record) found through an
// open-addressed index. A world of many blocks is a few large arrays rather than a heap node per
// cell, so it is built and let go at the cost of its size, not of its count. It walks in the order
// cells came, except that a cell leaving hands its place to the last one: the same on every run,
// whatever the addresses. Records are borrowed; their owner keeps them while they are listed.
#pragma once

#include <cstddef>
#include <cstdint>
#include <utility>
#include <vector>

#include "engine/core/Vector.h"

namespace vg {

class GridBlock;

class GridMap {
public:
    using value_type = std::pair<Vector3Int, const GridBlock*>;
    using const_iterator = std::vector<value_type>::const_iterator;

    GridMap() = default;
    // A copy lists the same records, which stay owned by whoever owns the original's.
    GridMap(const GridMap&) = default;
    GridMap& operator=(const GridMap&) = default;
    GridMap(GridMap&&) noexcept = default;
    GridMap& operator=(GridMap&&) noexcept = default;

    size_t size() const { return _entries.size(); }
    bool empty() const { return _entries.empty(); }
    const_iterator begin() const { return _entries.begin(); }
    const_iterator end() const { return _entries.end(); }
    // Missing cells read as null.
    const GridBlock* Find(Vector3Int cell) const;
    bool contains(Vector3Int cell) const { return Find(cell) != nullptr; }
    size_t count(Vector3Int cell) const { return contains(cell) ? 1 : 0; }

    // False, changing nothing, when the cell is listed already.
    bool Insert(Vector3Int cell, const GridBlock* record);
    // False when the cell was not listed.
    bool Erase(Vector3Int cell);

private:
    static constexpr uint32_t Empty = 0;  // slots hold an entry's index plus one

    size_t Home(Vector3Int cell) const;
    // The slot that holds the cell, or the empty slot where it would go.
    size_t SlotOf(Vector3Int cell) const;
    void Grow();
    void Reindex(size_t slotCount);

    std::vector<value_type> _entries;
    std::vector<uint32_t> _slots;
};

}  // namespace vg
