/*
 * Brings two pieces of the interface up to date each frame from current state: the block outline
 * from the pointer's position, and the drop button from the selected inventory slot. Nothing is
 * remembered between frames.
 */
#include "game/sandbox/SandboxInterfaceRouter.h"

#include "game/blocks/OutlineBlockView.h"
#include "game/frame/components/EventSystemExtensions.h"
#include "game/items/ItemsList.h"
#include "game/items/inventory/IInventory.h"
#include "game/sandbox/BlockRotation.h"

namespace vg {

SandboxInterfaceRouter::SandboxInterfaceRouter(OutlineBlockView* outlineBlockView, GameObject* dropButton,
                                               const ItemsList& itemsList, const IInventory& inventory,
                                               BlockRotation* blockRotation, const EventSystem* events)
    : _outlineBlockView(outlineBlockView),
      _dropButton(dropButton),
      _itemsList(itemsList),
      _inventory(inventory),
      _blockRotation(blockRotation),
      _events(events) {}

void SandboxInterfaceRouter::Update(float) {
    if (OutlineBlockView* outline = _outlineBlockView.Get()) {
        // Without an event system the test is skipped and the outline is enabled every frame.
        if (_events && EventSystemExtensions::MouseOverUI(*_events))
            outline->DisableOnUI();
        else
            outline->EnableOnUI();
    }
    GameObject* drop = _dropButton.Get();
    if (!drop)
        return;
    // The slot is read afresh each time, so a changed selection or a used-up stack shows on the
    // next update.
    std::string id = _inventory.ItemIdBy(_inventory.SelectedSlotIndex());
    const IItem* item = nullptr;
    if (_itemsList.TryGetItemById(id, item))
        drop->SetActive(_inventory.HasItemsWith(id, 1));
}

}  // namespace vg
