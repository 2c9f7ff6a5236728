#include "game/blocks/GridBlockPool.h"

#include <cstddef>

namespace vg {

GridBlockPool::~GridBlockPool() {
    for (size_t page = 0; page < _pages.size(); ++page) {
        const size_t used = page + 1 == _pages.size() ? _usedInLastPage : PageSize;
        for (size_t i = 0; i < used; ++i) {
            Slot& slot = _pages[page][i];
            if (slot.live)
                std::launder(reinterpret_cast<GridBlock*>(slot.storage))->~GridBlock();
        }
    }
}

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
    // The record is the first member of its slot.
    auto* slot = reinterpret_cast<Slot*>(reinterpret_cast<std::byte*>(record) - offsetof(Slot, storage));
    record->~GridBlock();
    slot->live = false;
    slot->next = _free;
    _free = slot;
    --_live;
}

}  // namespace vg
