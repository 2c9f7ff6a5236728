/*
 * The router made here stores references to the input, displacement object and camera, so all
 * three must outlive it.
 */
#include "game/control/movement/MainMenuMovementRouterFactory.h"

#include "game/control/movement/ObbyMovementRouter.h"

namespace vg {

std::unique_ptr<IMovementRouter> MainMenuMovementRouterFactory::Create(
    ICameraMovement& cameraMovement, IDisplacementObject& displacementObject) {
    return std::make_unique<ObbyMovementRouter>(_input, displacementObject, cameraMovement);
}

}  // namespace vg
