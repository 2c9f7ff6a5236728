#include "game/control/input/MobileInteractiveArea.h"

#include <cmath>

#include "engine/input/Input.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "game/control/input/RaycastTarget.h"

namespace vg {

void MobileInteractiveArea::Setup(RaycastTarget& raycastTarget, float delayPressed, LayerMask layerMask,
                                  bool needDoubleTouch) {
    _raycastTarget = Ref<RaycastTarget>(&raycastTarget);
    _delayPressed = delayPressed;
    _layerMask = layerMask;
    _needDoubleTouch = needDoubleTouch;
}

void MobileInteractiveArea::DisableRaycastTarget() {
    if (RaycastTarget* target = _raycastTarget.Get())
        target->SetRaycastTarget(true);
    _clicked = false;
}

void MobileInteractiveArea::OnPointerDown(PointerEventData& eventData) {
    if (_doubleToucheActive)
        return;
    _movedCountStep = 0;
    _canClick = true;
    _activeTouch = true;
    _currentTouch = _pastTouch = eventData.position;
    // A new long-press timer replaces a running one.
    _pressGeneration = ++_generation;
    StartCoroutine(CheckPressed(_pressGeneration));
    if (!_followerRunning)
        StartCoroutine(FollowPastTouch());
}

void MobileInteractiveArea::OnPointerMove(PointerEventData& eventData) {
    if (_activeTouch)
        Moved(eventData.position);
}

void MobileInteractiveArea::OnDrag(PointerEventData&) {
    // Moves arrive as pointer moves; a drag adds nothing the move did not count.
}

void MobileInteractiveArea::Moved(Vector2 position) {
    if (_doubleToucheActive)
        return;
    ++_movedCountStep;
    if (Vector2::Distance(position, _currentTouch) < MaxDragStep)
        _currentTouch = position;
}

void MobileInteractiveArea::OnPointerUp(PointerEventData&) {
    _pressed = false;
    _activeTouch = false;
    _currentTouch = _pastTouch = Vector2(0, 0);
    _pressGeneration = -1;
}

void MobileInteractiveArea::OnPointerClick(PointerEventData& eventData) {
    if (!_needDoubleTouch || _doubleToucheActive || !_canClick || _movedCountStep > 2)
        return;
    if (RaycastTarget* target = _raycastTarget.Get())
        target->SetRaycastTarget(false);
    _clicked = true;

    // A tap on a world button (a portal's, a dynamite's) presses it.
    EngineContext& context = scene().Context();
    Camera* camera = Camera::Main(scene());
    if (!camera || !context.physics)
        return;
    Vector2 pointer = context.input ? context.input->MousePosition() : eventData.position;
    Ray ray = camera->ScreenPointToRay(pointer);
    RaycastHit hit;
    if (context.physics->Raycast(ray.origin, ray.direction, TapRayDistance, hit, _layerMask) && hit.collider)
        if (Button* button = hit.collider->gameObject().GetComponent<Button>())
            button->OnClick().Invoke();
}

void MobileInteractiveArea::Update() {
    UpdatePinch();
}

void MobileInteractiveArea::UpdatePinch() {
    const Input* input = scene().Context().input;
    int touchCount = input ? input->TouchCount() : 0;
    if (_doubleToucheActive) {
        if (touchCount == 2) {
            float d = std::fabs(input->GetTouch(0).position.x - input->GetTouch(1).position.x);
            _loop = _startDoubleTouchPosition > d ? 1.0f : _startDoubleTouchPosition < d ? -1.0f : 0.0f;
            _startDoubleTouchPosition = d;
        } else {
            // Loop keeps its value for this frame.
            _doubleToucheActive = false;
        }
        return;
    }
    _loop = 0;
    if (touchCount != 2)
        return;
    const Screen* screen = scene().Context().screen;
    int width = screen ? screen->Width() : Screen::DefaultWidth;
    int third = width / 3;
    std::vector<float> inside;
    for (const Touch& touch : input->Touches())
        if (touch.position.x > static_cast<float>(third) &&
            touch.position.x < static_cast<float>(width - third))
            inside.push_back(touch.position.x);
    if (inside.size() == 2) {
        _startDoubleTouchPosition = std::fabs(inside[0] - inside[1]);
        _doubleToucheActive = true;
    }
}

Routine MobileInteractiveArea::CheckPressed(int generation) {
    co_await WaitForSeconds{_delayPressed};
    if (generation != _pressGeneration)
        co_return;
    if (_movedCountStep <= 1) {
        _canClick = false;
        _pressed = true;
    }
}

Routine MobileInteractiveArea::FollowPastTouch() {
    _followerRunning = true;
    co_await NextFrame{};
    while (_activeTouch) {
        _pastTouch = _currentTouch;
        co_await NextFrame{};
    }
    _followerRunning = false;
}

}  // namespace vg
