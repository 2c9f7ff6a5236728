/*
 * Turns player commands and view events into inventory changes, redrawing after those that
 * succeed. Update polls the input, drains the picked-up ids and matches the hand to the selected
 * slot, while drags arrive between updates through the two view subscriptions. The base class
 * leaves the meaning of a drop to DropSelected and DropStack; InventoryInputRouter takes the units
 * out of the slot and then hands them to the world one by one.
 */
#include "game/items/inventory/InventoryRouters.h"

#include "engine/core/Errors.h"
#include "game/control/input/IInput.h"
#include "game/items/Hand.h"
#include "game/items/ItemsList.h"
#include "game/items/dropped/IDroppedItemCommunication.h"
#include "game/items/dropped/TakenItemsList.h"
#include "game/items/inventory/IInventory.h"
#include "game/items/inventory/IInventoryView.h"

namespace vg {

// The handlers capture this, so the router must stay at one address while subscribed; copying is
// deleted for that reason. The subscriptions are declared last, after the references their
// handlers use.
InventoryRouterBase::InventoryRouterBase(IInput& input, IInventory& inventory, IInventoryView& inventoryView,
                                         TakenItemsList& takenItemsList, ItemsList& itemsList, Hand& hand)
    : _input(input),
      _inventoryView(inventoryView),
      _inventory(inventory),
      _takenItemsList(takenItemsList),
      _itemsList(itemsList),
      _hand(hand),
      _moved(_inventoryView.Moved().Scoped([this](int from, int to) { OnMoved(from, to); })),
      _dropped(_inventoryView.Dropped().Scoped([this](int from) { OnDropped(from); })) {}

InventoryRouterBase::~InventoryRouterBase() = default;

void InventoryRouterBase::Dispose() {
    _moved.Reset();
    _dropped.Reset();
}

void InventoryRouterBase::Update(float) {
    int index = -1;
    // Selection is handled before the drop key, so pressing both in one frame drops from the newly
    // chosen slot.
    if (_input.InventoryItemSelected(index)) {
        _inventory.Select(index);
        _inventory.Visualize(_inventoryView);
    }
    if (_input.DropItem())
        DropSelected(_inventory.SelectedSlotIndex());
    while (_takenItemsList.HasItems()) {
        // Popped before the lookup, so an id the catalogue does not know is discarded and the loop
        // goes on to the next.
        std::string id = _takenItemsList.Pop();
        const IItem* item = nullptr;
        if (!_itemsList.TryGetItemById(id, item))
            continue;
        _inventory.Add(InventoryItem(item->Id(), item->MaxStack(), item->Icon()));
        _inventory.Visualize(_inventoryView);
    }
    // The else lets one key serve both commands: a closed panel opens and is not closed again in
    // the same frame.
    if (_input.OpenInventory() && !_inventoryView.Opened())
        _inventoryView.ActivateSlotsPanel();
    else if (_input.CloseInventory() && _inventoryView.Opened())
        _inventoryView.DisableSlotsPanel();
    // Done last and on every update, so the hand follows selection, drops, pick-ups and earlier
    // drags alike. If the lookup fails, the hand is left as it is.
    const IItem* held = nullptr;
    if (_itemsList.TryGetItemById(_inventory.ItemIdBy(_inventory.SelectedSlotIndex()), held))
        _hand.ChangeItem(*held);
}

void InventoryRouterBase::OnMoved(int indexFrom, int indexTo) {
    // Whatever cannot merge whole is swapped, including equal stacks that would pass the limit. A
    // stack released on its own slot fails the merge, and Move then does nothing.
    if (!_inventory.Merge(indexFrom, indexTo))
        _inventory.Move(indexFrom, indexTo);
    _inventory.Visualize(_inventoryView);
}

InventoryInputRouter::InventoryInputRouter(IInput& input, IInventory& inventory,
                                           IInventoryView& inventoryView,
                                           IDroppedItemCommunication& droppedItemCommunication,
                                           TakenItemsList& takenItemsList, ItemsList& itemsList, Hand& hand)
    : InventoryRouterBase(input, inventory, inventoryView, takenItemsList, itemsList, hand),
      _droppedItemCommunication(droppedItemCommunication) {}

void InventoryInputRouter::DropSelected(int slot) {
    // Read before the removal, because a slot that becomes empty forgets its item.
    std::string id = _inventory.ItemIdBy(slot);
    const IItem* item = nullptr;
    bool allowed = !_itemsList.TryGetItemById(id, item) || item->CanDrop();
    // An empty slot makes TryRemove return false. A filled one holds at least the single unit
    // asked for, so the removal cannot exceed the stack.
    if (allowed && _inventory.TryRemove(slot, CountDropItems)) {
        _inventory.Visualize(_inventoryView);
        for (int i = 0; i < CountDropItems; ++i)
            Throw(id);
    }
}

void InventoryInputRouter::DropStack(int slot) {
    std::string id = _inventory.ItemIdBy(slot);
    // Taken before TryRemove empties the slot; it sets both the amount removed and the number of
    // throws, so a stack of 5 makes five DropFromUser calls.
    int count = _inventory.ItemsCountBy(slot);
    const IItem* item = nullptr;
    if (_itemsList.TryGetItemById(id, item) && !item->CanDrop())
        return;
    if (!_inventory.TryRemove(slot, count))
        return;
    _inventory.Visualize(_inventoryView);
    for (int i = 0; i < count; ++i)
        Throw(id);
}

void InventoryInputRouter::Throw(const std::string& id) {
    const IItem* item = nullptr;
    if (!_itemsList.TryGetItemById(id, item))
        throw InvalidOperationException("No item '" + id + "' in the catalogue");
    _droppedItemCommunication.DropFromUser(*item);
}

}  // namespace vg
