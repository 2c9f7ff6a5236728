// The OnlyUp movement router: walks exactly as the Obby's does. Its factory sits beside it.
#pragma once

#include "game/control/movement/ObbyMovementRouter.h"

namespace vg {

class OnlyUpMovementRouter final : public ObbyMovementRouter {
    using ObbyMovementRouter::ObbyMovementRouter;
};

class OnlyUpMovementRouterFactory final : public MovementRouterFactory {
public:
    using MovementRouterFactory::MovementRouterFactory;
    std::unique_ptr<IMovementRouter> Create(ICameraMovement& cameraMovement,
                                            IDisplacementObject& displacementObject) override;
};

}  // namespace vg
