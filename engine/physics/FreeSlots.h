// Places in a vector that keep their index for life: a freed index is handed out again before the
// vector grows, so what holds an index never sees it move.
#pragma once

#include <cstdint>
#include <vector>

namespace vg {

// A place for a new element of `items`: the last index in `freed` when there is one (its element is
// left as it was), else a value-initialised element at the end.
template <class T>
uint32_t TakeFreeSlot(std::vector<T>& items, std::vector<uint32_t>& freed) {
    if (!freed.empty()) {
        const uint32_t index = freed.back();
        freed.pop_back();
        return index;
    }
    items.emplace_back();
    return static_cast<uint32_t>(items.size() - 1);
}

}  // namespace vg
