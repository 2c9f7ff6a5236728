// Composes the inventory's interface input: touch-to-select on the hotbar slots and the mode's
// inventory router, driven every frame and disposed with the scene.
#pragma once

#include <memory>
#include <vector>

#include "engine/scene/GameObject.h"
#include "game/frame/composition/CompositeRoot.h"
#include "game/items/InventoryRouterFactory.h"

namespace vg {

class SlotView;
class TakenItemsList;
class IInventory;
class IInventoryView;
class IInventoryRouter;

class InventoryRoot final : public LoopingCompositeRoot {
public:
    InventoryRoot();
    ~InventoryRoot() override;

    // Scene data: the hotbar slot views and the pick-up stack of the player.
    void Setup(std::vector<SlotView*> fastAccessSlotViews, TakenItemsList& takenItemsList);
    // Called by the mode root before this root is composed; the router is made at once.
    void Initialize(IInventory& inventory, IInventoryView& inventoryView, InventoryRouterFactory& factory);
    void Compose() override;

    IInventoryRouter* Router() const { return _inventoryRouter.get(); }
    void OnDestroy() override;

private:
    std::vector<Ref<SlotView>> _fastAccessSlotViews;
    Ref<TakenItemsList> _takenItemsList;
    IInventory* _inventory = nullptr;
    IInventoryView* _inventoryView = nullptr;
    std::unique_ptr<IInventoryRouter> _inventoryRouter;
};

}  // namespace vg
