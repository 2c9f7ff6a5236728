/*
 * Connects a course's controls to its movement. Setup keeps references to the scene's controls,
 * and Compose later turns them into an input, passes that to the subclass's CreateFactory and
 * initializes the movement root with the resulting factory. Setup therefore has to run before
 * Compose, which throws without a movement root.
 */
#include "game/courses/CourseRoot.h"

#include "engine/core/Errors.h"
#include "engine/scene/Scene.h"
#include "game/control/input/ButtonTrackingArea.h"
#include "game/control/input/IInput.h"
#include "game/control/input/Joystick.h"
#include "game/control/input/MobileInteractiveArea.h"
#include "game/control/input/WalkInput.h"
#include "game/control/movement/MovementRoot.h"
#include "game/control/movement/MovementRouterFactory.h"
#include "game/services/CursorPresenter.h"

namespace vg {

CourseRoot::CourseRoot() = default;
// Defined here, where IInput is a complete type, because destroying the unique_ptr member needs
// it.
CourseRoot::~CourseRoot() = default;

void CourseRoot::Setup(Controls controls) {
    _movementRoot = Ref<MovementRoot>(controls.movementRoot);
    _mobileUi = Ref<GameObject>(controls.mobileUi);
    _movementJoystick = Ref<Joystick>(controls.movementJoystick);
    _mobileInteractiveArea = Ref<MobileInteractiveArea>(controls.mobileInteractiveArea);
    _sprint = Ref<ButtonTrackingArea>(controls.sprint);
    _jump = Ref<ButtonTrackingArea>(controls.jump);
    _mobileInput = controls.mobileInput;
    _cursorPresenter = Ref<CursorPresenter>(controls.cursorPresenter);
}

std::unique_ptr<IInput> CourseRoot::CreateTargetInput() {
    WalkInputParts parts;
    parts.mobileUi = _mobileUi.Get();
    parts.movementJoystick = _movementJoystick.Get();
    parts.mobileInteractiveArea = _mobileInteractiveArea.Get();
    parts.jump = _jump.Get();
    parts.sprint = _sprint.Get();
    parts.mobileInput = _mobileInput;
    return CreateWalkInput(scene().Context(), parts, StepChangeDistanceCamera);
}

void CourseRoot::Compose() {
    MovementRoot* movementRoot = _movementRoot.Get();
    if (!movementRoot)
        throw NullReferenceException("_movementRoot");
    // Stored in the member before the factory is made: the factory gets a reference to the input
    // and is itself gone when Compose returns, while the input stays with this root.
    _input = CreateTargetInput();
    std::unique_ptr<MovementRouterFactory> factory = CreateFactory(*_input);
    movementRoot->Initialize(*factory);
    // Has to follow Initialize, since it asks the movement root for its router.
    if (CursorPresenter* presenter = _cursorPresenter.Get())
        presenter->Initialize(nullptr, movementRoot->MovementRouter(), nullptr, nullptr);
}

}  // namespace vg
