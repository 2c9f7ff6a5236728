/*
 * Passes the player's commands to the character and the camera. Update samples the move direction
 * and steers with it, and FixedUpdate repeats the latest sample to TryMove, so _moveDirection
 * links the two loops.
 */
#include "game/control/movement/BedWarsMovementRouter.h"

#include "game/control/camera/ICameraMovement.h"
#include "game/control/input/IInput.h"
#include "game/control/movement/IDisplacementObject.h"
#include "game/control/movement/SteerFrame.h"

namespace vg {

BedWarsMovementRouter::BedWarsMovementRouter(IInput& input, IDisplacementObject& displacementObject,
                                             ICameraMovement& camera, bool mobileInput)
    : _input(input), _displacementObject(displacementObject), _camera(camera), _mobileInput(mobileInput) {}

void BedWarsMovementRouter::Update(float) {
    if (!_enabled) {
        // A zero move is sent in both loops while switched off, so the last sampled direction is
        // not applied again.
        _displacementObject.TryMove(0, 0, _camera.FirstPersonPerspective());
        return;
    }
    _moveDirection = _input.MoveDirection();
    SteerFrame(_input, _displacementObject, _camera, _moveDirection,
               _camera.FirstPersonPerspective() && _mobileInput);
}

void BedWarsMovementRouter::FixedUpdate() {
    bool firstPerson = _camera.FirstPersonPerspective();
    if (!_enabled) {
        _displacementObject.TryMove(0, 0, firstPerson);
        return;
    }
    _displacementObject.TryMove(_moveDirection.x, _moveDirection.y, firstPerson);
}

}  // namespace vg
