#include "game/control/input/Joystick.h"

#include "engine/ui/RectTransform.h"

namespace vg {

void Joystick::Setup(RectTransform& background, RectTransform& stick, RectTransform& area) {
    _background = Ref<RectTransform>(&background);
    _stick = Ref<RectTransform>(&stick);
    _area = Ref<RectTransform>(&area);
}

void Joystick::Start() {
    if (RectTransform* background = _background.Get())
        _backgroundStartPosition = background->AnchoredPosition();
}

void Joystick::OnPointerDown(PointerEventData& eventData) {
    // A second finger landing on the stick does not take it over.
    if (_active && eventData.pointerId != _pointerId)
        return;
    _pointerId = eventData.pointerId;
    RectTransform* area = _area.Get();
    RectTransform* background = _background.Get();
    Vector2 local;
    if (area && background && area->ScreenPointToLocalPoint(eventData.position, local))
        background->SetAnchoredPosition(local);
    _active = true;
}

// Moves reach the stick while its finger is over it, drags once the finger has left it; both
// place the knob at the same point, so hearing both does no harm.
void Joystick::OnPointerMove(PointerEventData& eventData) {
    if (_active && eventData.pointerId == _pointerId)
        Follow(eventData.position);
}

void Joystick::OnDrag(PointerEventData& eventData) {
    if (_active && eventData.pointerId == _pointerId)
        Follow(eventData.position);
}

void Joystick::Follow(Vector2 screenPosition) {
    RectTransform* background = _background.Get();
    Vector2 local;
    if (!background || !background->ScreenPointToLocalPoint(screenPosition, local))
        return;
    Vector2 size = background->Size();
    if (size.x <= 0 || size.y <= 0)
        return;
    Vector2 v(Double * local.x / size.x, Double * local.y / size.y);
    if (v.Magnitude() > InputMaximum)
        v = v.Magnitude() < 0.00001f ? Vector2(0, 0) : v.Normalized() * InputMaximum;
    _inputVector = v;
    if (RectTransform* stick = _stick.Get())
        stick->SetAnchoredPosition(Vector2(v.x * size.x * 0.5f, v.y * size.y * 0.5f));
}

void Joystick::OnPointerUp(PointerEventData& eventData) {
    if (eventData.pointerId != _pointerId)
        return;
    if (RectTransform* background = _background.Get())
        background->SetAnchoredPosition(_backgroundStartPosition);
    if (RectTransform* stick = _stick.Get())
        stick->SetAnchoredPosition(Vector2(0, 0));
    _active = false;
    _inputVector = Vector2(0, 0);
}

}  // namespace vg
