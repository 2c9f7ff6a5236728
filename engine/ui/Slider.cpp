/*
 * Keeps one value within a range and mirrors it in the anchors of a fill and a handle. Pointer
 * input becomes a fraction in SetFromPointer, then a value in SetNormalizedValue, and ends in
 * SetValue, which stores it, redraws and notifies. Range and whole-number changes pass the current
 * value through SetValue again, so it obeys the new rules.
 */
#include "engine/ui/Slider.h"

#include <cmath>

#include "engine/core/Errors.h"
#include "engine/core/Mathf.h"

namespace vg {

void Slider::SetRange(float min, float max) {
    // Thrown before either end is written, so a refused range leaves the slider as it was; equal
    // ends are accepted.
    if (max < min)
        throw ArgumentOutOfRangeException("max", "max cannot be less than min");
    _min = min;
    _max = max;
    SetValue(_value);
}

void Slider::SetWholeNumbers(bool on) {
    _wholeNumbers = on;
    SetValue(_value);
}

void Slider::SetValue(float value, bool notify) {
    float v = Mathf::Clamp(value, _min, _max);
    if (_wholeNumbers)
        v = std::round(v);
    bool changed = v != _value;
    _value = v;
    // Runs even when the value is unchanged: going from range 0..1 to 0..2 with value 1 moves the
    // fill from full to half. It also precedes the listeners, who then find value and visuals up
    // to date.
    UpdateVisuals();
    if (changed && notify)
        _onValueChanged.Invoke(v);
}

float Slider::NormalizedValue() const {
    return Mathf::InverseLerp(_min, _max, _value);
}

void Slider::SetNormalizedValue(float t) {
    SetValue(Mathf::Lerp(_min, _max, t));
}

void Slider::SetDirection(SliderDirection d) {
    _direction = d;
    UpdateVisuals();
}

void Slider::SetFillRect(RectTransform* fill) {
    _fill = fill;
    UpdateVisuals();
}

void Slider::SetHandleRect(RectTransform* handle) {
    _handle = handle;
    UpdateVisuals();
}

void Slider::UpdateVisuals() {
    float t = NormalizedValue();
    bool reverse = _direction == SliderDirection::RightToLeft || _direction == SliderDirection::TopToBottom;
    bool vertical = _direction == SliderDirection::BottomToTop || _direction == SliderDirection::TopToBottom;
    int axis = vertical ? 1 : 0;
    if (RectTransform* fill = _fill.Get()) {
        Vector2 min{0, 0}, max{1, 1};
        float& lo = axis ? min.y : min.x;
        float& hi = axis ? max.y : max.x;
        // The fill grows from the end where the value is lowest: at t = 0.25, LeftToRight spans 0
        // to 0.25 and RightToLeft spans 0.75 to 1.
        if (reverse)
            lo = 1 - t;
        else
            hi = t;
        fill->SetAnchors(min, max);
        fill->SetSizeDelta({0, 0});
        fill->SetAnchoredPosition({0, 0});
    }
    if (RectTransform* handle = _handle.Get()) {
        Vector2 min{0, 0}, max{1, 1};
        float p = reverse ? 1 - t : t;
        (axis ? min.y : min.x) = p;
        (axis ? max.y : max.x) = p;
        // Both anchors meet at p on the slider's axis, and the size delta is left alone so the
        // handle keeps its own size there.
        handle->SetAnchors(min, max);
        handle->SetAnchoredPosition({0, 0});
    }
}

void Slider::SetFromPointer(Vector2 screenPosition) {
    auto* rect = GetComponent<RectTransform>();
    Vector2 local;
    if (!rect || !rect->ScreenPointToLocalPoint(screenPosition, local))
        return;
    Rect r = rect->LocalRect();
    bool vertical = _direction == SliderDirection::BottomToTop || _direction == SliderDirection::TopToBottom;
    float t = vertical ? Mathf::InverseLerp(r.min.y, r.max.y, local.y)
                       : Mathf::InverseLerp(r.min.x, r.max.x, local.x);
    // Mirrors the flip in UpdateVisuals, so the handle lands under the pointer.
    if (_direction == SliderDirection::RightToLeft || _direction == SliderDirection::TopToBottom)
        t = 1 - t;
    SetNormalizedValue(t);
}

void Slider::OnPointerDown(PointerEventData& eventData) {
    Selectable::OnPointerDown(eventData);
    if (eventData.button == 0 && IsActiveAndEnabled() && IsInteractable())
        SetFromPointer(eventData.position);
}

void Slider::OnDrag(PointerEventData& eventData) {
    if (eventData.button == 0 && IsActiveAndEnabled() && IsInteractable())
        SetFromPointer(eventData.position);
}

}  // namespace vg
