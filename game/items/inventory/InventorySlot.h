// The slot of the player's inventory: empty exactly when it holds the empty marker.
#pragma once

#include "game/items/inventory/ISlot.h"

namespace vg {

class InventorySlot final : public ISlot {
public:
    int ItemsCount() const override { return _currentItemsCount; }
    InventoryItem CurrentItem() const override { return _currentItem; }
    // Refuses the empty id, another kind, and a count past the stack limit.
    bool Add(const InventoryItem& inventoryItem, int count) override;
    bool HasFreeSpaceFor(int count) const override;
    // More than the stack holds throws std::out_of_range with the text "<held><<count>", e.g. "3<5".
    void Remove(int count) override;

private:
    InventoryItem _nullableItem;
    InventoryItem _currentItem = _nullableItem;
    int _currentItemsCount = 0;
};

}  // namespace vg
