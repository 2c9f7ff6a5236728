// Pays the shop's prices from the player's inventory, lowest-index stacks first, and redraws it.
#pragma once

#include "game/items/shop/IItemsWallet.h"

namespace vg {

class IInventory;
class IInventoryView;

class ItemsWalletAdapter final : public IItemsWallet {
public:
    ItemsWalletAdapter(IInventory& inventory, IInventoryView& inventoryView)
        : _inventory(inventory), _inventoryView(inventoryView) {}

    bool CanSpend(const std::string& id, int count) const override;
    void Spend(const std::string& id, int count) override;
    int Balance(const std::string& id) const override;

private:
    IInventory& _inventory;
    IInventoryView& _inventoryView;
};

}  // namespace vg
