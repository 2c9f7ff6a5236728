// The Sandbox movement router: walks exactly as the Obby's does. Its factory sits beside it.
#pragma once

#include "game/control/movement/ObbyMovementRouter.h"

namespace vg {

class SandboxMovementRouter final : public ObbyMovementRouter {
    using ObbyMovementRouter::ObbyMovementRouter;
};

class SandboxMovementRouterFactory final : public MovementRouterFactory {
public:
    using MovementRouterFactory::MovementRouterFactory;
    std::unique_ptr<IMovementRouter> Create(ICameraMovement& cameraMovement,
                                            IDisplacementObject& displacementObject) override;
};

}  // namespace vg
