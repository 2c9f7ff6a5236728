/*
 * The caller owns the returned router, which refers to the passed camera and displacement object
 * without owning them.
 */
#include "game/control/movement/SandboxMovementRouter.h"

namespace vg {

std::unique_ptr<IMovementRouter> SandboxMovementRouterFactory::Create(
    ICameraMovement& cameraMovement, IDisplacementObject& displacementObject) {
    return std::make_unique<SandboxMovementRouter>(_input, displacementObject, cameraMovement);
}

}  // namespace vg
