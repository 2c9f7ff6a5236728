// Composes the shop of a scene: pays it from the mode's inventory and drives the mode's shop router
// every frame.
#pragma once

#include <memory>

#include "engine/scene/Object.h"
#include "game/frame/composition/CompositeRoot.h"

namespace vg {

class IInventory;
class IInventoryView;
class IItemsWallet;
class IShopRouter;
class Shop;
class ShopRouterFactory;

class ShopRoot final : public LoopingCompositeRoot {
public:
    ShopRoot();
    ~ShopRoot() override;

    // Scene data.
    void Setup(Shop& shop);
    // Called by the mode root before this root is composed; the router is made at once.
    void Initialize(IInventory& inventory, IInventoryView& inventoryView,
                    ShopRouterFactory& shopRouterFactory);
    void Compose() override;

    IShopRouter* Router() const { return _shopRouter.get(); }

private:
    Ref<Shop> _shop;
    IInventory* _inventory = nullptr;
    IInventoryView* _inventoryView = nullptr;
    std::unique_ptr<IItemsWallet> _itemsWallet;
    std::unique_ptr<IShopRouter> _shopRouter;
};

}  // namespace vg
