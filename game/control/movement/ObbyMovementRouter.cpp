/*
 * Samples the stick once per frame in Update and keeps it in _moveDirection for FixedUpdate.
 * Several physics steps within one frame thus walk with the same input, and a step before the next
 * frame reuses the last sample.
 */
#include "game/control/movement/ObbyMovementRouter.h"

#include "game/control/camera/ICameraMovement.h"
#include "game/control/input/IInput.h"
#include "game/control/movement/IDisplacementObject.h"
#include "game/control/movement/SteerFrame.h"

namespace vg {

ObbyMovementRouter::ObbyMovementRouter(IInput& input, IDisplacementObject& movement, ICameraMovement& camera)
    : _input(input), _movement(movement), _camera(camera) {}

void ObbyMovementRouter::Update(float) {
    _moveDirection = _input.MoveDirection();
    // In first person the look delta turns the camera without the look control being engaged.
    SteerFrame(_input, _movement, _camera, _moveDirection, _camera.FirstPersonPerspective());
}

void ObbyMovementRouter::FixedUpdate() {
    _movement.TryMove(_moveDirection.x, _moveDirection.y, false);
}

std::unique_ptr<IMovementRouter> ObbyMovementRouterFactory::Create(ICameraMovement& cameraMovement,
                                                                   IDisplacementObject& displacementObject) {
    return std::make_unique<ObbyMovementRouter>(_input, displacementObject, cameraMovement);
}

}  // namespace vg
