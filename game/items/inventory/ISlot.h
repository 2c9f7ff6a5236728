// One inventory slot: a stack of one item kind up to that kind's limit.
#pragma once

#include "game/items/inventory/InventoryItem.h"

namespace vg {

class ISlot {
public:
    virtual ~ISlot() = default;
    virtual int ItemsCount() const = 0;
    virtual InventoryItem CurrentItem() const = 0;
    virtual bool Add(const InventoryItem& inventoryItem, int count) = 0;
    virtual bool HasFreeSpaceFor(int count) const = 0;
    virtual void Remove(int count) = 0;
};

}  // namespace vg
