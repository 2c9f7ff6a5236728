// Touching a hotbar slot selects it and redraws the inventory.
#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/EventHandlers.h"

namespace vg {

class SlotView;
class IInventory;
class IInventoryView;

class InventorySlotInput final : public Behaviour, public IPointerDownHandler {
public:
    // The inventory and the view are owned by the scene's roots and outlive this component.
    void Init(SlotView& slotView, IInventory& inventory, IInventoryView& inventoryView);
    void OnPointerDown(PointerEventData& eventData) override;

private:
    Ref<SlotView> _slotView;
    IInventory* _inventory = nullptr;
    IInventoryView* _inventoryView = nullptr;
};

}  // namespace vg
