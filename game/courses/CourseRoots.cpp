/*
 * Composes the Obby and OnlyUp courses with touch controls. Compose creates the input, lets the
 * course's own CreateFactory build a router factory around it, and initializes the movement root
 * with that. The two courses differ here only in the factory they return. Setup must have supplied
 * the movement root before Compose runs.
 */
#include "game/courses/CourseRoots.h"

#include "engine/core/Errors.h"
#include "game/control/ButtonTrackingArea.h"
#include "game/control/Joystick.h"
#include "game/control/MobileInput.h"
#include "game/control/MobileInteractiveArea.h"
#include "game/control/MovementRoot.h"
#include "game/control/MovementRouters.h"

namespace vg {

CourseRoot::CourseRoot() = default;
CourseRoot::~CourseRoot() = default;

void CourseRoot::Setup(Controls controls) {
    _movementRoot = Ref<MovementRoot>(controls.movementRoot);
    _mobileUi = Ref<GameObject>(controls.mobileUi);
    _movementJoystick = Ref<Joystick>(controls.movementJoystick);
    _mobileInteractiveArea = Ref<MobileInteractiveArea>(controls.mobileInteractiveArea);
    _sprint = Ref<ButtonTrackingArea>(controls.sprint);
    _jump = Ref<ButtonTrackingArea>(controls.jump);
}

// Shows the touch controls as a side effect, then returns a new input that the caller owns. A
// missing mobile UI object is skipped.
std::unique_ptr<IInput> CourseRoot::CreateTargetInput() {
    if (GameObject* ui = _mobileUi.Get())
        ui->SetActive(true);
    // No attack, zoom or drop controls on the courses.
    return std::make_unique<MobileInput>(_movementJoystick.Get(), _mobileInteractiveArea.Get(),
                                         StepChangeDistanceCamera, _jump.Get(), _sprint.Get(), nullptr,
                                         nullptr, nullptr);
}

void CourseRoot::Compose() {
    MovementRoot* movementRoot = _movementRoot.Get();
    // Tested before the input is created, so a failed Compose leaves the previous input and the
    // touch UI as they were.
    if (!movementRoot)
        throw NullReferenceException("_movementRoot");
    // This root keeps the input, because the factory made from it only lasts until the end of
    // Compose.
    _input = CreateTargetInput();
    std::unique_ptr<MovementRouterFactory> factory = CreateFactory(*_input);
    movementRoot->Initialize(*factory);
}

std::unique_ptr<MovementRouterFactory> ObbyRoot::CreateFactory(IInput& input) {
    return std::make_unique<ObbyMovementRouterFactory>(input);
}

std::unique_ptr<MovementRouterFactory> OnlyUpRoot::CreateFactory(IInput& input) {
    return std::make_unique<OnlyUpMovementRouterFactory>(input);
}

}  // namespace vg
