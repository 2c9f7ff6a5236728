// The per-frame glue between the player's commands, the inventory, its view, the picked-up items
// and the hand. BedWars throws dropped stacks into the world; the Sandbox deletes them.
#pragma once

#include <memory>
#include <string>

#include "engine/core/Subscription.h"

#include "game/items/IInventoryRouter.h"
#include "game/items/InventoryRouterFactory.h"

namespace vg {

class IInput;
class IInventory;
class IInventoryView;
class TakenItemsList;
class ItemsList;
class Hand;
class IDroppedItemCommunication;

// What both routers do: hotbar choice, drop key, pick-ups, panel key, hand; and rearranging.
class InventoryRouterBase : public IInventoryRouter {
public:
    InventoryRouterBase(IInput& input, IInventory& inventory, IInventoryView& inventoryView,
                        TakenItemsList& takenItemsList, ItemsList& itemsList, Hand& hand);
    ~InventoryRouterBase() override;
    InventoryRouterBase(const InventoryRouterBase&) = delete;
    InventoryRouterBase& operator=(const InventoryRouterBase&) = delete;

    void Update(float deltaTime) override;
    // Ends the view subscriptions; safe to call twice.
    void Dispose() override;

protected:
    // The drop key on the selected slot.
    virtual void DropSelected(int slot) = 0;
    // A stack dragged out of the panel.
    virtual void DropStack(int slot) = 0;

    IInput& _input;
    IInventoryView& _inventoryView;
    IInventory& _inventory;
    TakenItemsList& _takenItemsList;
    ItemsList& _itemsList;
    Hand& _hand;

private:
    void OnMoved(int indexFrom, int indexTo);
    void OnDropped(int indexFrom) { DropStack(indexFrom); }

    // A view torn down first takes these with it.
    Subscription _moved;
    Subscription _dropped;
};

// BedWars: drops go into the world, one unit per drop key press, unless the item cannot be dropped.
class InventoryInputRouter final : public InventoryRouterBase {
public:
    static constexpr int CountDropItems = 1;

    InventoryInputRouter(IInput& input, IInventory& inventory, IInventoryView& inventoryView,
                         IDroppedItemCommunication& droppedItemCommunication, TakenItemsList& takenItemsList,
                         ItemsList& itemsList, Hand& hand);

protected:
    void DropSelected(int slot) override;
    void DropStack(int slot) override;

private:
    void Throw(const std::string& id);

    IDroppedItemCommunication& _droppedItemCommunication;
};

}  // namespace vg
