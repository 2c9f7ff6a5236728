// The slot of the player's inventory: empty exactly when it holds the empty marker.
#pragma once

#include "game/items/inventory/ISlot.h"

namespace vg {

class InventorySlot final : public ISlot {
public:
    // The largest stack limit an item may have; the item loader holds stack limits to it, so that
    // the units of a whole inventory still add up within an int.
    static constexpr int MaxStackLimit = 1'000'000;

    int ItemsCount() const override { return _currentItemsCount; }
    InventoryItem CurrentItem() const override { return _currentItem; }
    // Refuses the empty id, another kind, and a count past the stack limit.
    // A negative count throws ArgumentOutOfRangeException naming "count".
    bool Add(const InventoryItem& inventoryItem, int count) override;
    bool HasFreeSpaceFor(int count) const override;
    // More than the stack holds throws std::out_of_range with the text "<held><<count>", e.g. "3<5";
    // a negative count throws ArgumentOutOfRangeException naming "count".
    void Remove(int count) override;

private:
    InventoryItem _nullableItem;
    InventoryItem _currentItem = _nullableItem;
    int _currentItemsCount = 0;
};

}  // namespace vg
