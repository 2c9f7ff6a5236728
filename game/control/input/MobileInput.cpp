/*
 * Answers each command by reading the touch controls at the moment of the call, through references
 * that are looked up again each time. A control that is gone gives false or zero, while sprint and
 * zoom are toggles kept here and hold their last state. Those toggles flip only inside their own
 * queries, because reading them is what consumes the button's click.
 */
#include "game/control/input/MobileInput.h"

#include "game/control/input/ButtonTrackingArea.h"
#include "game/control/input/Joystick.h"
#include "game/control/input/MobileInteractiveArea.h"

namespace vg {

namespace {

// The look area's drag of this frame, scaled down; engaged only while it is touched.
bool AreaLook(const Ref<MobileInteractiveArea>& areaRef, float divisor, Vector2& direction) {
    // Cleared before the checks, so a caller that ignores the result never sees an old delta.
    direction = {0, 0};
    MobileInteractiveArea* area = areaRef.Get();
    if (!area || !area->Active())
        return false;
    // With a divisor of 10, a drag of 50 gives a look of 5.
    direction = area->InputVector() / divisor;
    return true;
}

}  // namespace

MobileInput::MobileInput(Joystick* movementJoystick, MobileInteractiveArea* mobileInteractiveArea,
                         float stepChangeDistanceCamera, ButtonTrackingArea* jump, ButtonTrackingArea* sprint,
                         ButtonTrackingArea* attack, ButtonTrackingArea* zoom, ButtonTrackingArea* drop)
    : _movementJoystick(movementJoystick),
      _mobileInteractiveArea(mobileInteractiveArea),
      _stepChangeDistanceCamera(stepChangeDistanceCamera),
      _jump(jump),
      _sprint(sprint),
      _attack(attack),
      _zoom(zoom),
      _drop(drop),
      _hasSprintButton(sprint != nullptr) {}

bool MobileInput::Consume(const Ref<ButtonTrackingArea>& button) {
    ButtonTrackingArea* b = button.Get();
    return b && b->ConsumeClick();
}

bool MobileInput::RotateDirection(Vector2& direction) {
    return AreaLook(_mobileInteractiveArea, DivisorSensitivity, direction);
}

bool MobileInput::RemoveBlock() {
    MobileInteractiveArea* area = _mobileInteractiveArea.Get();
    return area && area->Pressed();
}

bool MobileInput::PlaceBlock() {
    MobileInteractiveArea* area = _mobileInteractiveArea.Get();
    if (!area || !area->Clicked())
        return false;
    // Consumes the tap; otherwise Clicked would stay true and the next call would place again.
    area->DisableRaycastTarget();
    return true;
}

bool MobileInput::DropItem() {
    return Consume(_drop);
}

bool MobileInput::Sprint() {
    if (!_hasSprintButton)
        return true;
    // The toggle starts on, so the first click turns sprinting off.
    if (Consume(_sprint))
        _sprinting = !_sprinting;
    return _sprinting;
}

bool MobileInput::Attack() {
    return Consume(_attack);
}

bool MobileInput::Jump() {
    ButtonTrackingArea* jump = _jump.Get();
    return jump && jump->Pressed();
}

bool MobileInput::Zoom() {
    if (Consume(_zoom))
        _zooming = !_zooming;
    return _zooming;
}

float MobileInput::ChangeCameraDistance() {
    MobileInteractiveArea* area = _mobileInteractiveArea.Get();
    // With a step of 0.5, closing fingers give +0.5 and opening fingers -0.5.
    return area ? _stepChangeDistanceCamera * area->Loop() : 0;
}

Vector2 MobileInput::MoveDirection() {
    Joystick* joystick = _movementJoystick.Get();
    return joystick ? joystick->InputVector() : Vector2(0, 0);
}

}  // namespace vg
