// What the model and the routers need of the inventory's on-screen view, and the rearranging
// events alone for parts that only listen.
#pragma once

#include <memory>
#include <vector>

#include "engine/core/Signal.h"
#include "game/items/inventory/ISlot.h"

namespace vg {

using SlotList = std::vector<std::unique_ptr<ISlot>>;

class IInventoryInput {
public:
    virtual ~IInventoryInput() = default;
    // A stack released over another slot (indexFrom, indexTo).
    virtual Signal<int, int>& Moved() = 0;
    // A stack released outside every slot.
    virtual Signal<int>& Dropped() = 0;
};

class IInventoryView : public IInventoryInput {
public:
    virtual bool Opened() const = 0;
    // There must be at least as many slots as slot views; selectedSlotIndex is a hotbar index.
    virtual void Render(const SlotList& slots, int selectedSlotIndex) = 0;
    virtual void ActivateSlotsPanel() = 0;
    virtual void DisableSlotsPanel() = 0;
};

}  // namespace vg
