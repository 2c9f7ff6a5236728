// A floating on-screen stick: a touch inside the area moves the base there, dragging moves the
// knob, and the stick reads as a vector of length at most 1. Only the finger that went down on
// it steers it, wherever that finger goes, until it lifts.
#pragma once

#include "engine/core/Vector.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "engine/ui/EventHandlers.h"

namespace vg {

class RectTransform;

class Joystick final : public Behaviour,
                       public IPointerDownHandler,
                       public IPointerMoveHandler,
                       public IDragHandler,
                       public IPointerUpHandler {
public:
    static constexpr float InputMaximum = 1;
    static constexpr float Double = 2;

    // Scene data: the base, the knob (a child of the base) and the region that places the base.
    void Setup(RectTransform& background, RectTransform& stick, RectTransform& area);

    Vector2 InputVector() const { return _inputVector; }
    bool IsActive() const { return _active; }

    void Start() override;
    void OnPointerDown(PointerEventData& eventData) override;
    void OnPointerMove(PointerEventData& eventData) override;
    void OnDrag(PointerEventData& eventData) override;
    void OnPointerUp(PointerEventData& eventData) override;

private:
    void Follow(Vector2 screenPosition);

    Ref<RectTransform> _background, _stick, _area;
    Vector2 _backgroundStartPosition;
    bool _active = false;
    int _pointerId = 0;
    Vector2 _inputVector;
};

}  // namespace vg
