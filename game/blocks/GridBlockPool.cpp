/*
 * Hands out storage for block records, taking the most recently freed slot first and adding a page
 * when none is left.
 */
#include "game/blocks/GridBlockPool.h"

#include <cstddef>

namespace vg {

GridBlockPool::~GridBlockPool() = default;

GridBlockPool::Slot* GridBlockPool::Take() {
    if (Slot* slot = _free) {
        _free = slot->next;
        return slot;
    }
    if (_usedInLastPage == PageSize) {
        _pages.push_back(std::make_unique<Slot[]>(PageSize));
        _usedInLastPage = 0;
    }
    return &_pages.back()[_usedInLastPage++];
}

void GridBlockPool::Free(GridBlock* record) {
    // The record is its slot's storage.
    auto* slot = reinterpret_cast<Slot*>(record);
    // Destroyed before the link is written, because both occupy the same bytes.
    record->~GridBlock();
    slot->next = _free;
    _free = slot;
    --_live;
}

}  // namespace vg
