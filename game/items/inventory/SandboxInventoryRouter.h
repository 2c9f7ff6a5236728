// The Sandbox's inventory router: a dropped stack is deleted whole.
#pragma once

#include "game/items/inventory/InventoryRouters.h"

namespace vg {

class SandboxInventoryRouter final : public InventoryRouterBase {
public:
    using InventoryRouterBase::InventoryRouterBase;

protected:
    void DropSelected(int slot) override { Delete(slot); }
    void DropStack(int slot) override { Delete(slot); }

private:
    void Delete(int slot);
};

}  // namespace vg
