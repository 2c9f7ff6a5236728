// The per-frame glue between the shop key, the shop and the inventory: opens and closes the shop
// and delivers what was bought. BedWars uses the shop only inside its shop areas; the Sandbox
// anywhere.
#pragma once

#include <memory>
#include <vector>

#include "engine/scene/Object.h"
#include "game/items/IShopRouter.h"
#include "game/items/ShopRouterFactory.h"

namespace vg {

class IInput;
class IInventory;
class IInventoryView;
class ItemsList;
class Shop;
class ShopTrigger;

// Moves every waiting purchase into the inventory, unit by unit; ids the catalogue does not know
// are discarded.
void DeliverPurchasedProducts(Shop& shop, const ItemsList& itemsList, IInventory& inventory,
                              IInventoryView& inventoryView);

class ShopInputRouter final : public IShopRouter {
public:
    ShopInputRouter(IInput& input, Shop& shop, std::vector<ShopTrigger*> shopTriggers, IInventory& inventory,
                    IInventoryView& inventoryView, ItemsList& itemsList);
    void Update(float deltaTime) override;

private:
    bool InShopArea() const;

    IInput& _input;
    IInventory& _inventory;
    IInventoryView& _inventoryView;
    std::vector<Ref<ShopTrigger>> _shopTriggers;
    ItemsList& _itemsList;
    Ref<Shop> _shop;
};

class SandboxShopRouter final : public IShopRouter {
public:
    SandboxShopRouter(IInput& input, Shop& shop, IInventory& inventory, IInventoryView& inventoryView,
                      ItemsList& itemsList);
    void Update(float deltaTime) override;

private:
    IInput& _input;
    IInventory& _inventory;
    IInventoryView& _inventoryView;
    ItemsList& _itemsList;
    Ref<Shop> _shop;
};

class SandboxShopRouterFactory final : public ShopRouterFactory {
public:
    using ShopRouterFactory::ShopRouterFactory;
    std::unique_ptr<IShopRouter> Create(Shop& shop, IInventory& inventory,
                                        IInventoryView& inventoryView) override;
};

}  // namespace vg
