/*
 * Wires the inventory's input in a fixed order: Setup stores the scene references, Initialize has
 * the factory build the router, and Compose adds touch selection to the hotbar and puts the router
 * in the game loop. OnDestroy undoes the loop and the router's subscriptions.
 */
#include "game/items/inventory/InventoryRoot.h"

#include "engine/core/Errors.h"
#include "game/frame/composition/GameLoopGroup.h"
#include "game/items/IInventoryRouter.h"
#include "game/items/dropped/TakenItemsList.h"
#include "game/items/inventory/InventorySlotInput.h"
#include "game/items/inventory/SlotView.h"

namespace vg {

// Defined here, where IInventoryRouter is a complete type, as the unique_ptr member needs for
// deletion.
InventoryRoot::InventoryRoot() = default;
InventoryRoot::~InventoryRoot() = default;

void InventoryRoot::Setup(std::vector<SlotView*> fastAccessSlotViews, TakenItemsList& takenItemsList) {
    _fastAccessSlotViews.clear();
    for (SlotView* view : fastAccessSlotViews)
        _fastAccessSlotViews.emplace_back(view);
    _takenItemsList = Ref<TakenItemsList>(&takenItemsList);
}

void InventoryRoot::Initialize(IInventory& inventory, IInventoryView& inventoryView,
                               InventoryRouterFactory& factory) {
    // Tested before any member is assigned, so a failed call leaves the root uninitialised and
    // Compose still refuses.
    TakenItemsList* taken = _takenItemsList.Get();
    if (!taken)
        throw NullReferenceException("_takenItemsList");
    _inventory = &inventory;
    _inventoryView = &inventoryView;
    _inventoryRouter = factory.Create(inventory, inventoryView, *taken);
}

void InventoryRoot::Compose() {
    if (!_inventoryRouter)
        throw InvalidOperationException("Need initialize");
    for (auto& ref : _fastAccessSlotViews)
        if (SlotView* view = ref.Get())
            view->gameObject().AddComponent<InventorySlotInput>()->Init(*view, *_inventory, *_inventoryView);
    // The loop gets a bare pointer; this root keeps ownership of the router.
    _gameLoop = std::make_unique<GameLoopGroup>(std::vector<IGameLoop*>{_inventoryRouter.get()});
}

void InventoryRoot::OnDestroy() {
    // The loop goes first because it points at the router. The router is disposed but not deleted,
    // so Router() still returns it.
    _gameLoop.reset();
    if (_inventoryRouter)
        _inventoryRouter->Dispose();
}

}  // namespace vg
