/*
 * Lets the shop pay from the inventory: Spend checks the funds before removing anything, then
 * redraws the inventory view.
 */
#include "game/items/shop/ItemsWalletAdapter.h"

#include "engine/core/Errors.h"
#include "game/items/inventory/IInventory.h"

namespace vg {

bool ItemsWalletAdapter::CanSpend(const std::string& id, int count) const {
    return _inventory.HasItemsWith(id, count);
}

void ItemsWalletAdapter::Spend(const std::string& id, int count) {
    if (!CanSpend(id, count))
        throw InvalidOperationException();
    _inventory.Remove(InventoryItem(id), count);
    _inventory.Visualize(_inventoryView);
}

int ItemsWalletAdapter::Balance(const std::string& id) const {
    // An empty id is what a product without a price item reports, so it has a balance of 0.
    return id.empty() ? 0 : _inventory.CountOf(id);
}

}  // namespace vg
