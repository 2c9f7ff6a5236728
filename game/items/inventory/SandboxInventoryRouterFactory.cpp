/*
 * Builds a router from the factory's own input, catalogue and hand plus the three arguments. The
 * caller owns the result, which keeps references to them, so they must outlive it.
 */
#include "game/items/inventory/SandboxInventoryRouterFactory.h"

#include "game/items/inventory/SandboxInventoryRouter.h"

namespace vg {

std::unique_ptr<IInventoryRouter> SandboxInventoryRouterFactory::Create(IInventory& inventory,
                                                                        IInventoryView& inventoryView,
                                                                        TakenItemsList& takenItemsList) {
    return std::make_unique<SandboxInventoryRouter>(_input, inventory, inventoryView, takenItemsList,
                                                    _itemsList, _hand);
}

}  // namespace vg
