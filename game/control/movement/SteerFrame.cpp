/*
 * Passes one frame of input on to the character and the camera, keeping no state of its own
 * between calls.
 */
#include "game/control/movement/SteerFrame.h"

#include "game/control/camera/ICameraMovement.h"
#include "game/control/input/IInput.h"
#include "game/control/movement/IDisplacementObject.h"

namespace vg {

void SteerFrame(IInput& input, IDisplacementObject& movement, ICameraMovement& camera, Vector2 moveDirection,
                bool lookWithoutControl) {
    Vector2 look{0, 0};
    Vector2 delta{0, 0};
    // RotateDirection stands first so that it runs even when lookWithoutControl is true; swapped,
    // the short circuit would skip it and delta would stay zero.
    if (input.RotateDirection(delta) || lookWithoutControl)
        look = delta;
    if (input.Jump())
        movement.TryJump();
    if (input.Sprint())
        movement.TryEnableSprint(moveDirection.x, moveDirection.y);
    else
        movement.DisableSprint();
    // Also with a zero look, which keeps the camera's smoothing going.
    camera.ChangeRotation(look.x, look.y);
    camera.ChangeDistance(input.ChangeCameraDistance());
}

}  // namespace vg
