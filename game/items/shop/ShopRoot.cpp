/*
 * Wires a shop to an inventory in steps that must run in order: Setup stores the shop, Initialize
 * builds the router for it, and Compose creates the wallet and the loop. Initialize throws without
 * a shop and Compose throws without a router, so a skipped step shows up at once.
 */
#include "game/items/shop/ShopRoot.h"

#include "engine/core/Errors.h"
#include "game/frame/composition/GameLoopGroup.h"
#include "game/items/IShopRouter.h"
#include "game/items/ShopRouterFactory.h"
#include "game/items/shop/ItemsWalletAdapter.h"
#include "game/items/shop/Shop.h"

namespace vg {

ShopRoot::ShopRoot() = default;
ShopRoot::~ShopRoot() = default;

void ShopRoot::Setup(Shop& shop) {
    _shop = Ref<Shop>(&shop);
}

void ShopRoot::Initialize(IInventory& inventory, IInventoryView& inventoryView,
                          ShopRouterFactory& shopRouterFactory) {
    Shop* shop = _shop.Get();
    if (!shop)
        throw NullReferenceException("_shop");
    _inventory = &inventory;
    _inventoryView = &inventoryView;
    _shopRouter = shopRouterFactory.Create(*shop, inventory, inventoryView);
}

void ShopRoot::Compose() {
    Shop* shop = _shop.Get();
    if (!shop || !_shopRouter)
        throw InvalidOperationException("Need initialize");
    _itemsWallet = std::make_unique<ItemsWalletAdapter>(*_inventory, *_inventoryView);
    // The shop is handed a wallet that this root owns.
    shop->Initialize(*_itemsWallet);
    // The group gets a raw pointer; _shopRouter keeps the ownership.
    _gameLoop = std::make_unique<GameLoopGroup>(std::vector<IGameLoop*>{_shopRouter.get()});
}

}  // namespace vg
