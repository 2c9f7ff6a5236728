// Builds the inventory router of a mode from the mode-wide objects its root holds; the inventory
// root asks for its router without knowing the mode.
#pragma once

#include <memory>

namespace vg {

class Hand;
class IInput;
class IInventory;
class IInventoryRouter;
class IInventoryView;
class ItemsList;
class TakenItemsList;

class InventoryRouterFactory {
public:
    InventoryRouterFactory(IInput& input, Hand& hand, ItemsList& itemsList)
        : _input(input), _hand(hand), _itemsList(itemsList) {}
    virtual ~InventoryRouterFactory() = default;
    virtual std::unique_ptr<IInventoryRouter> Create(IInventory& inventory, IInventoryView& inventoryView,
                                                     TakenItemsList& takenItemsList) = 0;

protected:
    IInput& _input;
    Hand& _hand;
    ItemsList& _itemsList;
};

}  // namespace vg
