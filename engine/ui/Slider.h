// A value between a minimum and a maximum set by pressing or dragging along the slider; its fill
// and handle follow the value.
#pragma once

#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UiEvent.h"

namespace vg {

enum class SliderDirection { LeftToRight, RightToLeft, BottomToTop, TopToBottom };

class Slider final : public Selectable, public IDragHandler {
public:
    float MinValue() const { return _min; }
    float MaxValue() const { return _max; }
    void SetRange(float min, float max);
    bool WholeNumbers() const { return _wholeNumbers; }
    void SetWholeNumbers(bool on);
    float Value() const { return _value; }
    // Clamped to the range (and rounded with whole numbers); listeners hear a change only.
    void SetValue(float value, bool notify = true);
    float NormalizedValue() const;
    void SetNormalizedValue(float t);
    SliderDirection Direction() const { return _direction; }
    void SetDirection(SliderDirection d);
    void SetFillRect(RectTransform* fill);
    void SetHandleRect(RectTransform* handle);
    UiEvent<float>& OnValueChanged() { return _onValueChanged; }

    void OnPointerDown(PointerEventData& eventData) override;
    void OnDrag(PointerEventData& eventData) override;

private:
    void SetFromPointer(Vector2 screenPosition);
    void UpdateVisuals();

    float _min = 0, _max = 1, _value = 0;
    bool _wholeNumbers = false;
    SliderDirection _direction = SliderDirection::LeftToRight;
    Ref<RectTransform> _fill, _handle;
    UiEvent<float> _onValueChanged;
};

}  // namespace vg
