// The player's inventory as the routers, block placing, weapons and the shop see it.
#pragma once

#include <string>

#include "game/items/inventory/InventoryItem.h"

namespace vg {

class IInventoryView;

class IInventory {
public:
    virtual ~IInventory() = default;
    virtual int SelectedSlotIndex() const = 0;
    virtual int ItemsCountInSelectedSlot() const = 0;
    virtual std::string ItemIdBy(int slotIndex) const = 0;
    // Stack size of any slot, for the routers that drop whole stacks.
    virtual int ItemsCountBy(int slotIndex) const = 0;
    virtual void Select(int slotIndex) = 0;
    virtual void Move(int indexFrom, int indexTo) = 0;
    virtual bool Merge(int indexFrom, int indexTo) = 0;
    virtual void Add(const InventoryItem& inventoryItem) = 0;
    virtual void Remove(const InventoryItem& item, int count) = 0;
    virtual bool HasItemsWith(const std::string& itemId, int count) const = 0;
    // Units of the item across every slot.
    virtual int CountOf(const std::string& itemId) const = 0;
    virtual bool TryRemove(int index, int count) = 0;
    virtual void Visualize(IInventoryView& inventoryView) const = 0;
    virtual bool CanRemove(int index, int count) const = 0;
};

}  // namespace vg
