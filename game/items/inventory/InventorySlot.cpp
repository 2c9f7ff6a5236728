#include "game/items/inventory/InventorySlot.h"

#include <stdexcept>
#include <string>

namespace vg {

bool InventorySlot::Add(const InventoryItem& inventoryItem, int count) {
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
    return ItemsCount() + count <= _currentItem.MaxCount;
}

void InventorySlot::Remove(int count) {
    if (ItemsCount() < count)
        throw std::out_of_range(std::to_string(ItemsCount()) + "<" + std::to_string(count));
    _currentItemsCount -= count;
    if (_currentItemsCount == 0)
        _currentItem = _nullableItem;
}

}  // namespace vg
