/*
 * Splits control between two clocks. Update reads the stick once per frame, stores the direction
 * and leaves the rest of the input to SteerFrame; FixedUpdate walks with the stored direction, so
 * several physics steps may share one reading. The factories at the end build a router from a
 * camera and a movement object, adding the input they hold.
 */
#include "game/control/MovementRouters.h"

#include "game/control/ICameraMovement.h"
#include "game/control/IDisplacementObject.h"
#include "game/control/IInput.h"

namespace vg {

namespace {

// The frame half every router shares once its stick is read: jump, sprint, look and zoom.
void SteerFrame(IInput& input, IDisplacementObject& movement, ICameraMovement& camera, Vector2 moveDirection,
                bool lookWithoutControl) {
    Vector2 look{0, 0};
    Vector2 delta{0, 0};
    // RotateDirection must stand first: with the flag first, a true flag would skip the call and
    // leave delta at zero.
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

}  // namespace

// Keeps references only, so the input, movement and camera must outlive the router.
ObbyMovementRouter::ObbyMovementRouter(IInput& input, IDisplacementObject& movement, ICameraMovement& camera)
    : _input(input), _movement(movement), _camera(camera) {}

void ObbyMovementRouter::Update(float) {
    _moveDirection = _input.MoveDirection();
    // First person is enough here to let the look through, whereas BedWars also asks for
    // mobileInput.
    SteerFrame(_input, _movement, _camera, _moveDirection, _camera.FirstPersonPerspective());
}

void ObbyMovementRouter::FixedUpdate() {
    _movement.TryMove(_moveDirection.x, _moveDirection.y, false);
}

BedWarsMovementRouter::BedWarsMovementRouter(IInput& input, IDisplacementObject& displacementObject,
                                             ICameraMovement& camera, bool mobileInput)
    : _input(input), _displacementObject(displacementObject), _camera(camera), _mobileInput(mobileInput) {}

void BedWarsMovementRouter::Update(float) {
    if (!_enabled) {
        // Switched off, the player is told to stand still and the input isn't read, so the look,
        // zoom, jump and sprint calls stop too.
        _displacementObject.TryMove(0, 0, _camera.FirstPersonPerspective());
        return;
    }
    _moveDirection = _input.MoveDirection();
    SteerFrame(_input, _displacementObject, _camera, _moveDirection,
               _camera.FirstPersonPerspective() && _mobileInput);
}

void BedWarsMovementRouter::FixedUpdate() {
    // Asked at each physics step rather than stored with the direction, so a change of view counts
    // from the next step.
    bool firstPerson = _camera.FirstPersonPerspective();
    if (!_enabled) {
        _displacementObject.TryMove(0, 0, firstPerson);
        return;
    }
    _displacementObject.TryMove(_moveDirection.x, _moveDirection.y, firstPerson);
}

std::unique_ptr<IMovementRouter> MainMenuMovementRouterFactory::Create(
    ICameraMovement& cameraMovement, IDisplacementObject& displacementObject) {
    // The hub has no router type of its own and takes the Obby one.
    return std::make_unique<ObbyMovementRouter>(_input, displacementObject, cameraMovement);
}

std::unique_ptr<IMovementRouter> ObbyMovementRouterFactory::Create(ICameraMovement& cameraMovement,
                                                                   IDisplacementObject& displacementObject) {
    return std::make_unique<ObbyMovementRouter>(_input, displacementObject, cameraMovement);
}

std::unique_ptr<IMovementRouter> OnlyUpMovementRouterFactory::Create(
    ICameraMovement& cameraMovement, IDisplacementObject& displacementObject) {
    // A distinct type whose behaviour is inherited whole, so a change to the Obby router changes
    // this mode too.
    return std::make_unique<OnlyUpMovementRouter>(_input, displacementObject, cameraMovement);
}

std::unique_ptr<IMovementRouter> SandboxMovementRouterFactory::Create(
    ICameraMovement& cameraMovement, IDisplacementObject& displacementObject) {
    return std::make_unique<SandboxMovementRouter>(_input, displacementObject, cameraMovement);
}

}  // namespace vg
