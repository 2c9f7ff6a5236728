/*
 * Deletes the whole stack for both the drop key and a drag out of the panel, without consulting
 * CanDrop.
 */
#include "game/items/inventory/SandboxInventoryRouter.h"

#include <string>

#include "game/items/IItem.h"
#include "game/items/ItemsList.h"
#include "game/items/inventory/IInventory.h"

namespace vg {

void SandboxInventoryRouter::Delete(int slot) {
    std::string id = _inventory.ItemIdBy(slot);
    int count = _inventory.ItemsCountBy(slot);
    const IItem* item = nullptr;
    // Stacks whose id is not in the catalogue stay, and an empty slot causes no redraw.
    if (_itemsList.TryGetItemById(id, item) && _inventory.TryRemove(slot, count))
        _inventory.Visualize(_inventoryView);
}

}  // namespace vg
