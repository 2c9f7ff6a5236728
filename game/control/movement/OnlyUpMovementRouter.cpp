/*
 * Create takes the camera first, but the router's inherited constructor wants the displacement
 * object before it.
 */
#include "game/control/movement/OnlyUpMovementRouter.h"

namespace vg {

std::unique_ptr<IMovementRouter> OnlyUpMovementRouterFactory::Create(
    ICameraMovement& cameraMovement, IDisplacementObject& displacementObject) {
    return std::make_unique<OnlyUpMovementRouter>(_input, displacementObject, cameraMovement);
}

}  // namespace vg
