/*
 * Turns pointer events into drag, tap, long-press and pinch state that callers poll. A pointer
 * down chooses the finger to follow and starts the long-press timer and, unless it still runs, a
 * routine that makes _pastTouch trail _currentTouch; their difference is the drag. Moves are
 * counted so that a slide is not taken for a tap or a long press. Update looks for a second
 * finger, and while a pinch runs, new drag samples and taps are ignored.
 */
#include "game/control/input/MobileInteractiveArea.h"

#include <algorithm>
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
    // Recorded before the pinch check, so a finger landing during a pinch still counts in
    // OwnTouches.
    if (std::find(_fingers.begin(), _fingers.end(), eventData.pointerId) == _fingers.end())
        _fingers.push_back(eventData.pointerId);
    if (_doubleToucheActive)
        return;
    _pointerId = eventData.pointerId;
    _movedCountStep = 0;
    _canClick = true;
    _activeTouch = true;
    // Both points start together, so a new touch begins with a zero drag instead of a jump from
    // the previous finger's place.
    _currentTouch = _pastTouch = eventData.position;
    // A new long-press timer replaces a running one.
    _pressGeneration = ++_generation;
    StartCoroutine(CheckPressed(_pressGeneration));
    // A follower left from the last touch may still be waiting for its next frame; it sees
    // _activeTouch true again and carries on, so a second one is not started.
    if (!_followerRunning)
        StartCoroutine(FollowPastTouch());
}

bool MobileInteractiveArea::Over(const PointerEventData& eventData) const {
    const GameObject* hovered = eventData.pointerEnter.Get();
    // A hovered child counts as the area too.
    return hovered && (hovered == &gameObject() || hovered->transform().IsChildOf(&transform()));
}

void MobileInteractiveArea::OnPointerMove(PointerEventData& eventData) {
    if (_activeTouch && eventData.pointerId == _pointerId)
        Moved(eventData.position);
}

void MobileInteractiveArea::OnDrag(PointerEventData& eventData) {
    // Over the area the same motion already came as a move; a drag counts once the finger has
    // slid onto something else (a button, the stick).
    if (_activeTouch && eventData.pointerId == _pointerId && !Over(eventData))
        Moved(eventData.position);
}

void MobileInteractiveArea::Moved(Vector2 position) {
    if (_doubleToucheActive)
        return;
    // Counted even when the sample is then dropped, so a jump also weighs against a tap and a long
    // press.
    ++_movedCountStep;
    if (Vector2::Distance(position, _currentTouch) < MaxDragStep)
        _currentTouch = position;
}

void MobileInteractiveArea::OnPointerUp(PointerEventData& eventData) {
    std::erase(_fingers, eventData.pointerId);
    // Other fingers only leave the list; the drag and the press belong to the followed one.
    if (eventData.pointerId != _pointerId)
        return;
    _pressed = false;
    _activeTouch = false;
    // Equal points make InputVector zero once the finger is up.
    _currentTouch = _pastTouch = Vector2(0, 0);
    // Generations count up from 1, so -1 matches no waiting timer and a lift before the delay
    // cancels the long press.
    _pressGeneration = -1;
}

void MobileInteractiveArea::OnPointerClick(PointerEventData& eventData) {
    // Up to two moves are tolerated as finger jitter. A long press clears _canClick, so lifting
    // after it is not a tap as well. The lift leaves _pointerId unchanged, so a click delivered
    // after it still matches.
    if (eventData.pointerId != _pointerId || !_needDoubleTouch || _doubleToucheActive || !_canClick ||
        _movedCountStep > 2)
        return;
    // A tap on a world button (a portal's, a dynamite's) presses that button and is not a place tap,
    // as a tap on a button of the screen never reaches this area.
    if (Button* button = WorldButtonUnder(eventData.position)) {
        // A button that is not interactable still swallows the tap.
        if (button->IsInteractable())
            button->OnClick().Invoke();
        return;
    }
    // The surface stays off until DisableRaycastTarget is called for this tap.
    if (RaycastTarget* target = _raycastTarget.Get())
        target->SetRaycastTarget(false);
    _clicked = true;
}

Button* MobileInteractiveArea::WorldButtonUnder(Vector2 position) {
    EngineContext& context = scene().Context();
    Camera* camera = Camera::Main(scene());
    if (!camera || !context.physics)
        return nullptr;
    // Through the tapping finger: on a touch screen the mouse position is not where the tap was.
    Ray ray = camera->ScreenPointToRay(position);
    RaycastHit hit;
    if (!context.physics->Raycast(ray.origin, ray.direction, TapRayDistance, hit, _layerMask) ||
        !hit.collider)
        return nullptr;
    // Only the collider reported by the ray is examined, so a hit without a Button on its own
    // object yields null and the tap counts as an ordinary one.
    return hit.collider->gameObject().GetComponent<Button>();
}

void MobileInteractiveArea::Update() {
    // A finger whose lift went elsewhere (the area was switched off under it) is gone all the same.
    if (const Input* input = scene().Context().input)
        std::erase_if(_fingers, [input](int id) { return !input->FindTouch(id); });
    // Runs after the cleanup above, so the pinch works on the current fingers.
    UpdatePinch();
}

bool MobileInteractiveArea::NewestTouch(Vector2& at) const {
    const std::vector<Vector2> touches = OwnTouches();
    if (touches.empty())
        return false;
    at = touches.back();
    return true;
}

std::vector<Vector2> MobileInteractiveArea::OwnTouches() const {
    std::vector<Vector2> touches;
    const Input* input = scene().Context().input;
    if (!input)
        return touches;
    for (const Touch& touch : input->Touches())
        if (std::find(_fingers.begin(), _fingers.end(), touch.fingerId) != _fingers.end())
            touches.push_back(touch.position);
    return touches;
}

void MobileInteractiveArea::UpdatePinch() {
    std::vector<Vector2> touches = OwnTouches();
    if (_doubleToucheActive) {
        if (touches.size() == 2) {
            // Only the horizontal gap is measured; fingers moving purely up or down give no zoom.
            float d = std::fabs(touches[0].x - touches[1].x);
            // A gap shrinking from 300 to 260 gives 1, and growing back to 300 gives -1. The gap
            // is stored each frame, so the next comparison is with this frame and not with the
            // start of the pinch.
            _loop = _startDoubleTouchPosition > d ? 1.0f : _startDoubleTouchPosition < d ? -1.0f : 0.0f;
            _startDoubleTouchPosition = d;
        } else {
            // Loop keeps its value for this frame.
            _doubleToucheActive = false;
        }
        return;
    }
    // Reached only outside a pinch, so the value left by a pinch that just ended is cleared one
    // frame later.
    _loop = 0;
    if (touches.size() != 2)
        return;
    const Screen* screen = scene().Context().screen;
    int width = screen ? screen->Width() : Screen::DefaultWidth;
    // On a width of 1200 both fingers must lie strictly between 400 and 800.
    int third = width / 3;
    std::vector<float> inside;
    for (Vector2 touch : touches)
        if (touch.x > static_cast<float>(third) && touch.x < static_cast<float>(width - third))
            inside.push_back(touch.x);
    if (inside.size() == 2) {
        // The first frame only records the gap; a direction can come from the next frame on.
        _startDoubleTouchPosition = std::fabs(inside[0] - inside[1]);
        _doubleToucheActive = true;
    }
}

Routine MobileInteractiveArea::CheckPressed(int generation) {
    co_await WaitForSeconds{_delayPressed};
    // A later touch or a lift has changed _pressGeneration, so this timer has no say any more.
    if (generation != _pressGeneration)
        co_return;
    // At most one move is allowed during the delay, stricter than the two a tap may have.
    if (_movedCountStep <= 1) {
        _canClick = false;
        _pressed = true;
    }
}

Routine MobileInteractiveArea::FollowPastTouch() {
    _followerRunning = true;
    co_await NextFrame{};
    while (_activeTouch) {
        // Catching up once per frame leaves InputVector holding just the motion since the last
        // catch-up; a finger at rest gives zero.
        _pastTouch = _currentTouch;
        co_await NextFrame{};
    }
    _followerRunning = false;
}

}  // namespace vg
