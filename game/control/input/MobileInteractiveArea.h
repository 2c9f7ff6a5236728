// The touch look area: a drag turns the view, a tap places or uses, a long press breaks, and two
// fingers pinching in the middle third of the screen zoom the camera. Only fingers that went down
// on the area count: the drag follows the last of them wherever it goes, and a finger holding the
// stick or a button never takes part in a pinch.
#pragma once

#include <vector>

#include "engine/core/Vector.h"
#include "engine/physics/LayerMask.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "engine/ui/EventHandlers.h"

namespace vg {

class Button;
class RaycastTarget;

class MobileInteractiveArea final : public Behaviour,
                                    public IPointerDownHandler,
                                    public IPointerMoveHandler,
                                    public IDragHandler,
                                    public IPointerUpHandler,
                                    public IPointerClickHandler {
public:
    // A drag sample this far from the last accepted one is dropped as a jump of the finger.
    static constexpr float MaxDragStep = 150;
    static constexpr float TapRayDistance = 100;

    // Scene data.
    void Setup(RaycastTarget& raycastTarget, float delayPressed, LayerMask layerMask,
               bool needDoubleTouch = true);

    bool Clicked() const { return _clicked; }
    bool Pressed() const { return _pressed; }
    bool Active() const { return _activeTouch; }
    // The pinch direction of this frame: +1 fingers closing, -1 opening, 0 none.
    float Loop() const { return _loop; }
    Vector2 InputVector() const { return _currentTouch - _pastTouch; }
    bool PinchActive() const { return _doubleToucheActive; }
    // Where the newest finger that went down on the area is now; false while none is down.
    bool NewestTouch(Vector2& at) const;

    // Switches the hit surface back on and forgets the tap (a consumed tap).
    void DisableRaycastTarget();

    void Update() override;
    void OnPointerDown(PointerEventData& eventData) override;
    void OnPointerMove(PointerEventData& eventData) override;
    void OnDrag(PointerEventData& eventData) override;
    void OnPointerUp(PointerEventData& eventData) override;
    void OnPointerClick(PointerEventData& eventData) override;

private:
    void Moved(Vector2 position);
    bool Over(const PointerEventData& eventData) const;
    void UpdatePinch();
    // The world button a tap at that screen point lands on, or null.
    Button* WorldButtonUnder(Vector2 position);
    // The touches of the fingers that went down on the area, in the engine's order.
    std::vector<Vector2> OwnTouches() const;
    Routine CheckPressed(int generation);
    Routine FollowPastTouch();

    Ref<RaycastTarget> _raycastTarget;
    float _delayPressed = 0.5f;
    LayerMask _layerMask;
    bool _needDoubleTouch = true;

    Vector2 _currentTouch, _pastTouch;
    // The finger the drag follows, and every finger down on the area.
    int _pointerId = 0;
    std::vector<int> _fingers;
    int _movedCountStep = 0;
    bool _canClick = false;
    // Each pointer down starts a new generation; routines of older ones end themselves.
    int _generation = 0;
    int _pressGeneration = -1;
    bool _followerRunning = false;

    float _startDoubleTouchPosition = 0;
    bool _doubleToucheActive = false;

    bool _clicked = false;
    bool _pressed = false;
    bool _activeTouch = false;
    float _loop = 0;
};

}  // namespace vg
