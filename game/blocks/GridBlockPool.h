// Where a grid keeps its block records: pages of many, at fixed addresses, with freed places reused.
// A world of many blocks then costs a few large allocations instead of one per block, both to build
// and to let go. The owner frees every record it made before the pool goes: the pool keeps no mark
// of which places are taken.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <new>
#include <utility>
#include <vector>

#include "game/blocks/GridBlock.h"

namespace vg {

class GridBlockPool {
public:
    GridBlockPool() = default;
    ~GridBlockPool();
    GridBlockPool(const GridBlockPool&) = delete;
    GridBlockPool& operator=(const GridBlockPool&) = delete;

    // The record stays where it is until freed.
    template <typename... Args>
    GridBlock* Make(Args&&... args) {
        Slot* slot = Take();
        GridBlock* record;
        try {
            record = new (slot->storage) GridBlock(std::forward<Args>(args)...);
        } catch (...) {
            slot->next = _free;
            _free = slot;
            throw;
        }
        ++_live;
        return record;
    }
    void Free(GridBlock* record);
    size_t Live() const { return _live; }

private:
    static constexpr size_t PageSize = 1024;
    union Slot {
        alignas(GridBlock) std::byte storage[sizeof(GridBlock)];
        Slot* next;  // while in the free list
    };

    Slot* Take();

    std::vector<std::unique_ptr<Slot[]>> _pages;
    size_t _usedInLastPage = PageSize;
    Slot* _free = nullptr;
    size_t _live = 0;
};

}  // namespace vg
