/*
 * Keeps the player's items in a fixed number of slots and answers by slot index or by item id.
 * Index-based calls go through At, which does the range check; id-based calls scan the slots from
 * index 0 upward. The slots hold the stack rules themselves, so this code decides which slot to
 * use and in what order. Nothing here redraws: a caller changes the contents and then calls
 * Visualize.
 */
#include "game/items/inventory/Inventory.h"

#include <algorithm>
#include <cstdint>
#include <limits>

#include "engine/core/Errors.h"
#include "game/items/inventory/IInventoryView.h"
#include "game/items/inventory/InventorySlot.h"

namespace vg {

Inventory::Inventory(int capacity) {
    if (capacity < 0)
        throw ArgumentOutOfRangeException("capacity");
    _slots.reserve(static_cast<size_t>(capacity));
    for (int i = 0; i < capacity; ++i)
        _slots.push_back(std::make_unique<InventorySlot>());
}

// Hands out a mutable slot from a const method, which works because constness does not pass
// through unique_ptr.
ISlot& Inventory::At(int index) const {
    if (index < 0 || index >= Capacity())
        throw IndexOutOfRangeException();
    return *_slots[static_cast<size_t>(index)];
}

int Inventory::ItemsCountInSelectedSlot() const {
    return At(_selectedSlotIndex).ItemsCount();
}

std::string Inventory::ItemIdBy(int slotIndex) const {
    return At(slotIndex).CurrentItem().Id;
}

void Inventory::Move(int indexFrom, int indexTo) {
    // Called for the range check alone, so a bad index throws before anything is swapped.
    At(indexFrom);
    At(indexTo);
    if (indexFrom == indexTo)
        return;
    // Swaps the pointers, so an ISlot reference taken earlier follows its stack to the new index.
    std::swap(_slots[static_cast<size_t>(indexFrom)], _slots[static_cast<size_t>(indexTo)]);
}

bool Inventory::Merge(int indexFrom, int indexTo) {
    ISlot& from = At(indexFrom);
    ISlot& to = At(indexTo);
    if (indexFrom == indexTo)
        return false;
    if (from.CurrentItem().Id != to.CurrentItem().Id)
        return false;
    if (from.ItemsCount() == 0)
        return false;
    // With a limit of 64, a stack of 30 onto 40 would make 70, so nothing moves and both stacks
    // stay as they were.
    if (!to.HasFreeSpaceFor(from.ItemsCount()))
        return false;
    int count = from.ItemsCount();
    to.Add(from.CurrentItem(), count);
    from.Remove(count);
    return true;
}

void Inventory::Add(const InventoryItem& inventoryItem) {
    // Existing stacks are tried before empty slots; with slot 0 empty and a part-filled stack in
    // slot 1, the unit goes to slot 1.
    for (auto& slot : _slots)
        if (slot->CurrentItem().Id == inventoryItem.Id && slot->Add(inventoryItem, 1))
            return;
    for (auto& slot : _slots)
        if (slot->Add(inventoryItem, 1))
            return;
}

int Inventory::CountOf(const std::string& itemId) const {
    // Summed in 64 bits and capped at the int maximum, so large stacks cannot wrap to a negative
    // count.
    int64_t sum = 0;
    for (const auto& slot : _slots)
        if (slot->ItemsCount() > 0 && slot->CurrentItem().Id == itemId)
            sum += slot->ItemsCount();
    return static_cast<int>(std::min<int64_t>(sum, std::numeric_limits<int>::max()));
}

bool Inventory::HasItemsWith(const std::string& itemId, int count) const {
    bool any = false;
    int64_t sum = 0;
    for (const auto& slot : _slots)
        if (slot->CurrentItem().Id == itemId) {
            any = true;
            sum += slot->ItemsCount();
        }
    // With no matching slot, just a count of exactly 0 is satisfied.
    if (!any)
        return count == 0;
    return sum >= count;
}

void Inventory::Remove(const InventoryItem& item, int count) {
    if (count < 0)
        throw ArgumentOutOfRangeException("count");
    // Checked before the first stack is touched, so a shortage throws with the inventory
    // unchanged.
    if (!HasItemsWith(item.Id, count))
        throw InvalidOperationException();
    int taken = 0;
    for (auto& slot : _slots) {
        if (slot->ItemsCount() == 0 || slot->CurrentItem().Id != item.Id)
            continue;
        // Removing 6 from stacks of 3 and 5: the first is emptied and taken becomes 3, then the
        // second gives 6 - 3 = 3 and keeps 2.
        if (slot->ItemsCount() >= count - taken) {
            slot->Remove(count - taken);
            return;
        }
        taken += slot->ItemsCount();
        slot->Remove(slot->ItemsCount());
    }
}

bool Inventory::TryRemove(int index, int count) {
    ISlot& slot = At(index);
    if (count < 0)
        throw ArgumentOutOfRangeException("count");
    // False means an empty slot. Asking for more than a filled slot holds makes
    // InventorySlot::Remove throw, so callers compare counts or ask CanRemove first.
    if (slot.ItemsCount() == 0)
        return false;
    slot.Remove(count);
    return true;
}

void Inventory::Visualize(IInventoryView& inventoryView) const {
    inventoryView.Render(_slots, _selectedSlotIndex);
}

bool Inventory::CanRemove(int index, int count) const {
    return At(index).ItemsCount() >= count;
}

}  // namespace vg
