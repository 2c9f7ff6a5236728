// Builds the Sandbox's inventory routers, which delete a dropped stack.
#pragma once

#include <memory>

#include "game/items/InventoryRouterFactory.h"

namespace vg {

class SandboxInventoryRouterFactory final : public InventoryRouterFactory {
public:
    using InventoryRouterFactory::InventoryRouterFactory;
    std::unique_ptr<IInventoryRouter> Create(IInventory& inventory, IInventoryView& inventoryView,
                                             TakenItemsList& takenItemsList) override;
};

}  // namespace vg
