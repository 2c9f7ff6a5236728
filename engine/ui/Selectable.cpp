/*
 * Pointer handlers record hover and press in two flags, and ApplyTint turns these plus the
 * interactable state into one colour. Update repeats the tint, so a change through SetInteractable
 * or a canvas group shows although neither calls ApplyTint.
 */
#include "engine/ui/Selectable.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/CanvasGroup.h"

namespace vg {

bool Selectable::IsInteractable() const {
    return _interactable && CanvasGroup::AllowsInteraction(gameObject());
}

void Selectable::Awake() {
    if (!_targetGraphic)
        _targetGraphic = GetComponent<Graphic>();
}

void Selectable::Update() {
    ApplyTint();
}

void Selectable::ApplyTint() {
    Graphic* g = _targetGraphic.Get();
    if (!g)
        return;
    // Order is precedence: a held widget that stops being interactable looks disabled, not
    // pressed.
    if (!IsInteractable())
        g->SetTint(_colors.disabled);
    else if (_pressed)
        g->SetTint(_colors.pressed);
    else if (_hovered)
        g->SetTint(_colors.highlighted);
    else
        g->SetTint(_colors.normal);
}

void Selectable::OnDisable() {
    _pressed = _hovered = false;
    ApplyTint();
}

void Selectable::OnPointerEnter(PointerEventData&) {
    _hovered = true;
    ApplyTint();
}

void Selectable::OnPointerExit(PointerEventData&) {
    _hovered = false;
    ApplyTint();
}

void Selectable::OnPointerDown(PointerEventData& eventData) {
    if (eventData.button == 0 && IsInteractable())
        _pressed = true;
    ApplyTint();
}

void Selectable::OnPointerUp(PointerEventData& eventData) {
    // Release doesn't ask IsInteractable, so a widget turned off mid-press still lets go.
    if (eventData.button == 0)
        _pressed = false;
    ApplyTint();
}

}  // namespace vg
