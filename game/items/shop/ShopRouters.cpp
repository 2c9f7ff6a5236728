/*
 * Runs the shop once per frame: Update first lets the shop key toggle the window, then empties the
 * shop's purchase stack into the inventory. Both routers share the delivery and differ in whether
 * the key needs an entered trigger. The shop is held through a Ref and the frame is skipped when
 * it is gone, while the input, inventory, view and item list are plain references that must
 * outlive the router.
 */
#include "game/items/shop/ShopRouters.h"

#include "game/control/input/IInput.h"
#include "game/items/ItemsList.h"
#include "game/items/inventory/IInventory.h"
#include "game/items/shop/Shop.h"
#include "game/items/shop/ShopTrigger.h"

namespace vg {

void DeliverPurchasedProducts(Shop& shop, const ItemsList& itemsList, IInventory& inventory,
                              IInventoryView& inventoryView) {
    // Popping before the lookup is what ends the loop: an unknown id is already off the stack when
    // it is skipped. The latest purchase is delivered first.
    while (shop.HasPurchasedProducts()) {
        PurchasedProduct product = shop.PopPurchasedProduct();
        const IItem* item = nullptr;
        if (!itemsList.TryGetItemById(product.Id, item))
            continue;
        InventoryItem unit(item->Id(), item->MaxStack(), item->Icon());
        // A product with Count 3 makes three Add calls with the same unit; a Count of 0 makes
        // none, though the view is still refreshed.
        for (int i = 0; i < product.Count; ++i)
            inventory.Add(unit);
        inventory.Visualize(inventoryView);
    }
}

ShopInputRouter::ShopInputRouter(IInput& input, Shop& shop, std::vector<ShopTrigger*> shopTriggers,
                                 IInventory& inventory, IInventoryView& inventoryView, ItemsList& itemsList)
    : _input(input),
      _inventory(inventory),
      _inventoryView(inventoryView),
      _itemsList(itemsList),
      _shop(&shop) {
    for (ShopTrigger* trigger : shopTriggers)
        _shopTriggers.emplace_back(trigger);
}

bool ShopInputRouter::InShopArea() const {
    // One entered area is enough; a reference that yields null is passed over.
    for (const auto& ref : _shopTriggers)
        if (ShopTrigger* trigger = ref.Get(); trigger && trigger->Entered())
            return true;
    return false;
}

void ShopInputRouter::Update(float) {
    Shop* shop = _shop.Get();
    if (!shop)
        return;
    // Outside the shop areas the key does nothing; leaving an area closes the shop.
    if (_input.InteractiveShop() && InShopArea()) {
        if (shop->Opened())
            shop->Close();
        else
            shop->Open();
    }
    // Runs whether or not the key was pressed, so purchases arrive while the window is still open.
    DeliverPurchasedProducts(*shop, _itemsList, _inventory, _inventoryView);
}

SandboxShopRouter::SandboxShopRouter(IInput& input, Shop& shop, IInventory& inventory,
                                     IInventoryView& inventoryView, ItemsList& itemsList)
    : _input(input),
      _inventory(inventory),
      _inventoryView(inventoryView),
      _itemsList(itemsList),
      _shop(&shop) {}

void SandboxShopRouter::Update(float) {
    Shop* shop = _shop.Get();
    if (!shop)
        return;
    if (_input.InteractiveShop()) {
        if (shop->Opened())
            shop->Close();
        else
            shop->Open();
    }
    DeliverPurchasedProducts(*shop, _itemsList, _inventory, _inventoryView);
}

std::unique_ptr<IShopRouter> SandboxShopRouterFactory::Create(Shop& shop, IInventory& inventory,
                                                              IInventoryView& inventoryView) {
    return std::make_unique<SandboxShopRouter>(_input, shop, inventory, inventoryView, _itemsList);
}

}  // namespace vg
