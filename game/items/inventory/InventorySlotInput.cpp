/*
 * Selects the slot under a press and redraws through the view. Init must come first; until then,
 * or once the slot view is gone, presses are ignored.
 */
#include "game/items/inventory/InventorySlotInput.h"

#include "game/items/inventory/IInventory.h"
#include "game/items/inventory/SlotView.h"

namespace vg {

void InventorySlotInput::Init(SlotView& slotView, IInventory& inventory, IInventoryView& inventoryView) {
    _slotView = Ref<SlotView>(&slotView);
    _inventory = &inventory;
    _inventoryView = &inventoryView;
}

void InventorySlotInput::OnPointerDown(PointerEventData&) {
    SlotView* view = _slotView.Get();
    if (!view || !_inventory || !_inventoryView)
        return;
    // The index is read at press time because SlotView::Render may have changed it.
    _inventory->Select(view->Index());
    _inventory->Visualize(*_inventoryView);
}

}  // namespace vg
