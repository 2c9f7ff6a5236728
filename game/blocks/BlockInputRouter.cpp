/*
 * Turns input into placing and digging through BlockPlacement and handles what follows: the swing,
 * the sound, the stack and the drop. Update tracks the pointer first, then stops with the outline
 * hidden if the pointer is over the interface. The drop button, the outline and the actions come
 * last and need the router enabled. Placing runs before digging, and one update may do both.
 */
#include "game/blocks/BlockInputRouter.h"

#include <string>

#include "engine/core/Errors.h"
#include "engine/core/Random.h"
#include "engine/scene/EngineContext.h"
#include "game/blocks/IBlockAnimation.h"
#include "game/control/input/IInput.h"
#include "game/frame/audio/ISoundSource.h"
#include "game/frame/components/EventSystemExtensions.h"
#include "game/items/ItemsList.h"
#include "game/items/dropped/IDroppedItemCommunication.h"
#include "game/items/inventory/IInventory.h"
#include "game/items/inventory/IInventoryView.h"

namespace vg {

BlockInputRouter::BlockInputRouter(const Parts& parts, const BlockPlacement::Parts& placement)
    : _parts(parts), _placementParts(placement), _placement(placement), _dropButton(parts.dropButton) {
    // The inventory and items list used below are checked by the constructor of _placement, which
    // has already run here.
    if (!parts.input || !parts.inventoryView || !parts.blockAnimation || !parts.droppedItemsCommunication ||
        !parts.placeBlockSoundSource)
        throw NullReferenceException(
            "BlockInputRouter needs its input, inventory view, animation, drops "
            "and place sound");
}

bool BlockInputRouter::PointerOverInterface() const {
    // No main camera means no context, and the pointer then counts as off the interface.
    EngineContext* context = _placement.Context();
    return context && context->eventSystem && EventSystemExtensions::MouseOverUI(*context->eventSystem);
}

void BlockInputRouter::ShowDropButton() {
    GameObject* button = _dropButton.Get();
    if (!button)
        return;
    IInventory& inventory = *_placementParts.inventory;
    int slot = inventory.SelectedSlotIndex();
    const IItem* item = nullptr;
    bool show = _placementParts.itemsList->TryGetItemById(inventory.ItemIdBy(slot), item) &&
                item->CanDrop() && inventory.HasItemsWith(item->Id(), 1);
    button->SetActive(show);
}

void BlockInputRouter::Update(float) {
    // Runs ahead of the early returns, so the pointer stays current while the router is idle or
    // disabled.
    _placement.TrackPointer();
    if (_parts.needDisableOnUi && PointerOverInterface()) {
        _placement.HideOutline();
        return;
    }
    // The dig delay runs on while the router is disabled, but stands still while the interface
    // holds the pointer.
    _placement.TickPickDelay();
    if (!_enabled)
        return;
    ShowDropButton();
    _placement.RenderOutline();

    IInventory& inventory = *_placementParts.inventory;
    std::string placedId;
    // The false leaves out a block's interactable object. The stack pays only after the block has
    // been placed.
    if (_parts.input->PlaceBlock() && _placement.TryPlace(false, placedId)) {
        _parts.blockAnimation->Place();
        _parts.placeBlockSoundSource->Play();
        inventory.TryRemove(inventory.SelectedSlotIndex(), RemoveBlockCount);
        inventory.Visualize(*_parts.inventoryView);
    }
    const IPick* pick = nullptr;
    // TryStartDig starts the pick's delay before any target is looked for, so a blow at nothing
    // also swings and costs the wait.
    if (_parts.input->RemoveBlock() && _placement.TryStartDig(pick)) {
        _parts.blockAnimation->Place();
        Vector3 position;
        std::string id;
        // True only for the blow that breaks the block; one that leaves it some health drops
        // nothing.
        if (_placement.TryRemoveBlock(position, id, pick->Damage())) {
            const IItem* item = nullptr;
            if (_placementParts.itemsList->TryGetItemById(id, item) && item->CanDrop())
                DropItem(position, id);
        }
    }
}

void BlockInputRouter::DropItem(Vector3 position, const std::string& id) {
    const IItem* item = nullptr;
    if (!_placementParts.itemsList->TryGetItemById(id, item))
        throw InvalidOperationException("No item '" + id + "' to drop");
    EngineContext* context = _placement.Context();
    Random* random = context ? context->random : nullptr;
    float x = random ? random->Range(-0.3f, 0.3f) : 0.0f;
    float z = random ? random->Range(-0.3f, 0.3f) : 0.0f;
    _parts.droppedItemsCommunication->DropFromPosition(*item, position, Vector3(x, 1, z));
}

}  // namespace vg
