// Role of the router that applies input and pick-ups to the inventory; driven as a frame loop.
#pragma once

#include "game/frame/composition/IGameLoop.h"

namespace vg {
class IInventoryRouter : public IGameLoop {
public:
    // Ends its event subscriptions; the owning root calls it when the scene is torn down.
    virtual void Dispose() = 0;
};
}  // namespace vg
