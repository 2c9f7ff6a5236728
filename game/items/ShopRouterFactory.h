// Builds the shop router of a mode from the mode-wide objects its root holds; the shop root asks for
// its router without knowing the mode.
#pragma once

#include <memory>

namespace vg {

class IInput;
class IInventory;
class IInventoryView;
class IShopRouter;
class ItemsList;
class Shop;

class ShopRouterFactory {
public:
    ShopRouterFactory(IInput& input, ItemsList& itemsList) : _input(input), _itemsList(itemsList) {}
    virtual ~ShopRouterFactory() = default;
    virtual std::unique_ptr<IShopRouter> Create(Shop& shop, IInventory& inventory,
                                                IInventoryView& inventoryView) = 0;

protected:
    IInput& _input;
    ItemsList& _itemsList;
};

}  // namespace vg
