// The hub's movement router factory: the hub walks with the Obby's router.
#pragma once

#include "game/control/movement/MovementRouterFactory.h"

namespace vg {

class MainMenuMovementRouterFactory final : public MovementRouterFactory {
public:
    using MovementRouterFactory::MovementRouterFactory;
    std::unique_ptr<IMovementRouter> Create(ICameraMovement& cameraMovement,
                                            IDisplacementObject& displacementObject) override;
};

}  // namespace vg
