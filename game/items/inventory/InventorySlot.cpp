#include "game/items/inventory/InventorySlot.h"

#include <cstdint>
#include <stdexcept>
#include <string>

#include "engine/core/Errors.h"

namespace vg {

bool InventorySlot::Add(const InventoryItem& inventoryItem, int count) {
    // A negative count would take units out through the door that only puts them in.
    if (count < 0)
        throw ArgumentOutOfRangeException("count");
    if (inventoryItem.Id.empty())
        return false;
    if (ItemsCount() > 0 && _currentItem.Id != inventoryItem.Id)
        return false;
    if (!HasFreeSpaceFor(count))
        return false;
    _currentItem = inventoryItem;
    _currentItemsCount += count;
    return true;
}

bool InventorySlot::HasFreeSpaceFor(int count) const {
    if (_currentItem.Id.empty())
        return true;
    // Summed wide: a stack limit near the int range must not overflow the room check.
    return int64_t{ItemsCount()} + count <= _currentItem.MaxCount;
}

void InventorySlot::Remove(int count) {
    if (count < 0)
        throw ArgumentOutOfRangeException("count");
    if (ItemsCount() < count)
        throw std::out_of_range(std::to_string(ItemsCount()) + "<" + std::to_string(count));
    _currentItemsCount -= count;
    if (_currentItemsCount == 0)
        _currentItem = _nullableItem;
}

}  // namespace vg
