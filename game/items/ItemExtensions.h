// Kind tests over items: Is<T> and TryConvertTo<T> for any item interface or asset class.
#pragma once

#include <type_traits>

#include "game/items/IItem.h"

namespace vg::ItemExtensions {

template <typename T>
bool Is(const IItem* item) {
    static_assert(std::is_base_of_v<IItem, T>);
    return item != nullptr && dynamic_cast<const T*>(item) != nullptr;
}

template <typename T>
bool Is(const IItem& item) {
    return Is<T>(&item);
}

// Leaves targetItem empty unless the item is of kind T.
template <typename T>
bool TryConvertTo(const IItem* item, const T*& targetItem) {
    static_assert(std::is_base_of_v<IItem, T>);
    targetItem = nullptr;
    if (item == nullptr)
        return false;
    targetItem = dynamic_cast<const T*>(item);
    return targetItem != nullptr;
}

}  // namespace vg::ItemExtensions
