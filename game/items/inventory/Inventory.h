// A fixed row of slots with one selected; no events: whoever changes it redraws it (Visualize).
// Slot indices outside 0..capacity-1 throw IndexOutOfRangeException.
#pragma once

#include <memory>
#include <vector>

#include "game/items/inventory/IInventory.h"
#include "game/items/inventory/ISlot.h"

namespace vg {

class Inventory final : public IInventory {
public:
    explicit Inventory(int capacity);

    int Capacity() const { return static_cast<int>(_slots.size()); }
    int SelectedSlotIndex() const override { return _selectedSlotIndex; }
    int ItemsCountInSelectedSlot() const override;
    std::string ItemIdBy(int slotIndex) const override;
    int ItemsCountBy(int slotIndex) const override { return At(slotIndex).ItemsCount(); }
    // No range test: the view and the routers only select hotbar slots.
    void Select(int slotIndex) override { _selectedSlotIndex = slotIndex; }
    // Swaps the two slots.
    void Move(int indexFrom, int indexTo) override;
    // The whole source stack onto an equal stack with room for all of it; no partial merge.
    bool Merge(int indexFrom, int indexTo) override;
    // One unit: into the lowest-index stack of the id with room, else the lowest empty slot, else lost.
    void Add(const InventoryItem& inventoryItem) override;
    // Takes from the lowest-index stacks first; InvalidOperationException when too few are held.
    void Remove(const InventoryItem& item, int count) override;
    bool HasItemsWith(const std::string& itemId, int count) const override;
    int CountOf(const std::string& itemId) const override;
    bool TryRemove(int index, int count) override;
    void Visualize(IInventoryView& inventoryView) const override;
    bool CanRemove(int index, int count) const override;

    const ISlot& Slot(int index) const { return At(index); }

private:
    ISlot& At(int index) const;

    std::vector<std::unique_ptr<ISlot>> _slots;
    int _selectedSlotIndex = 0;
};

}  // namespace vg
