/*
 * Turns device events into the input state that game code reads during one frame. Each feeding
 * call builds an InputEvent and a closure that changes the state; Feed joins the two, and Apply
 * runs them at once while BeginFrame is pumping or queues them for the next frame. BeginFrame
 * first retires the last frame's edges, then plays the queue, pumps the feeds, calls the device
 * handlers and finally publishes the touch list and the eased axes. Buttons and touches share one
 * rule: what starts and ends within a frame shows its start now and its end in the next frame.
 */
#include "engine/input/Input.h"

#include <algorithm>

#include "engine/core/Errors.h"
#include "engine/core/Mathf.h"

namespace vg {

// A repeated press of a held button raises no second down edge, and a release of a button that is
// not held is ignored. A press also calls off a pending release: press, release, press in one
// frame leaves the button held into the next frame.
void Input::ButtonState::Set(bool press) {
    if (press) {
        if (!held)
            down = true;
        held = true;
        releaseNextFrame = false;
        return;
    }
    if (!held)
        return;
    if (down) {
        // Pressed and released in one frame: held for this frame, released in the next.
        releaseNextFrame = true;
        return;
    }
    held = false;
    up = true;
}

// The edges are cleared before the deferred release is applied, or its up edge would be wiped at
// once. A tap in frame 5 reads down and held in 5, up in 6, and nothing in 7.
void Input::ButtonState::Roll() {
    down = false;
    up = false;
    if (releaseNextFrame) {
        held = false;
        up = true;
        releaseNextFrame = false;
    }
}

// The queue keeps the order of the calls. A queued closure is stored in a std::function, so what
// it captures must be copyable and must still be valid at the next BeginFrame.
template <typename Fn>
void Input::Apply(Fn&& fn) {
    if (_pumping)
        fn();
    else
        _queued.emplace_back(std::forward<Fn>(fn));
}

// The listener and _frame are read when the closure runs, not when the event is fed: an event fed
// between frames 4 and 5 is reported with frame 5. The listener is told before the state changes.
template <typename Fn>
void Input::Feed(InputEvent event, Fn&& fn) {
    Apply([this, event, fn = std::forward<Fn>(fn)] {
        if (_listener)
            _listener->OnInput(event, _frame);
        fn();
    });
}

namespace {

InputEvent Event(InputEvent::Kind kind, InputEvent::Action action) {
    InputEvent e;
    e.kind = kind;
    e.action = action;
    return e;
}

// For a MouseDelta event the position field carries the motion, not a place on the screen.
InputEvent PointerEvent(InputEvent::Kind kind, Vector2 position) {
    InputEvent e = Event(kind, InputEvent::Action::Move);
    e.position = position;
    e.hasPosition = true;
    return e;
}

InputEvent::Action UpOrDown(bool down) {
    return down ? InputEvent::Action::Down : InputEvent::Action::Up;
}

}  // namespace

// The key's value is the array index, so it must be below KeyCodeCount.
bool Input::GetKey(KeyCode key) const {
    return _keys[static_cast<size_t>(key)].held;
}
bool Input::GetKeyDown(KeyCode key) const {
    return _keys[static_cast<size_t>(key)].down;
}
bool Input::GetKeyUp(KeyCode key) const {
    return _keys[static_cast<size_t>(key)].up;
}

// Mouse buttons count as keys here; touches do not.
bool Input::AnyKey() const {
    for (const auto& k : _keys)
        if (k.held)
            return true;
    for (const auto& m : _mouse)
        if (m.held)
            return true;
    return false;
}

bool Input::AnyKeyDown() const {
    for (const auto& k : _keys)
        if (k.down)
            return true;
    for (const auto& m : _mouse)
        if (m.down)
            return true;
    return false;
}

// The one range check behind the three mouse button readers.
const Input::ButtonState& Input::Mouse(int button) const {
    if (button < 0 || button >= MouseButtonCount)
        throw ArgumentOutOfRangeException("button");
    return _mouse[static_cast<size_t>(button)];
}

bool Input::GetMouseButton(int button) const {
    return Mouse(button).held;
}
bool Input::GetMouseButtonDown(int button) const {
    return Mouse(button).down;
}
bool Input::GetMouseButtonUp(int button) const {
    return Mouse(button).up;
}

// Two keys for the same direction still give 1, and opposite directions give 1 - 1 = 0.
float Input::RawHorizontal() const {
    float right = GetKey(KeyCode::D) || GetKey(KeyCode::RightArrow) ? 1.0f : 0.0f;
    float left = GetKey(KeyCode::A) || GetKey(KeyCode::LeftArrow) ? 1.0f : 0.0f;
    return right - left;
}

float Input::RawVertical() const {
    float up = GetKey(KeyCode::W) || GetKey(KeyCode::UpArrow) ? 1.0f : 0.0f;
    float down = GetKey(KeyCode::S) || GetKey(KeyCode::DownArrow) ? 1.0f : 0.0f;
    return up - down;
}

// Only the two key axes have an eased value. The other names go on to GetAxisRaw, which also
// rejects the unknown ones.
float Input::GetAxis(const std::string& axisName) const {
    if (axisName == "Horizontal")
        return _horizontal;
    if (axisName == "Vertical")
        return _vertical;
    return GetAxisRaw(axisName);
}

// With both scales at 0.1, a motion of 50 pixels reads as 5 and two wheel notches read as 0.2.
float Input::GetAxisRaw(const std::string& axisName) const {
    if (axisName == "Horizontal")
        return RawHorizontal();
    if (axisName == "Vertical")
        return RawVertical();
    if (axisName == "Mouse X")
        return _mouseDelta.x * MouseAxisScale;
    if (axisName == "Mouse Y")
        return _mouseDelta.y * MouseAxisScale;
    if (axisName == "Mouse ScrollWheel")
        return _scroll.y * ScrollAxisScale;
    throw ArgumentException("Input Axis " + axisName + " is not setup.");
}

// The reference points into _touches, which FinishTouches rebuilds every frame, so it must not be
// kept beyond the current one.
const Touch& Input::GetTouch(int index) const {
    if (index < 0 || index >= TouchCount())
        throw ArgumentOutOfRangeException("index");
    return _touches[static_cast<size_t>(index)];
}

// When a finger lifts and lands again within one frame, the list can hold its id twice. The older,
// ended touch comes first and is the one returned.
const Touch* Input::FindTouch(int fingerId) const {
    for (const Touch& t : _touches)
        if (t.fingerId == fingerId)
            return &t;
    return nullptr;
}

// Null and already registered feeds are ignored, so no feed is pumped twice a frame. Neither this
// nor RemoveFeed may be called from a Pump, because BeginFrame is then iterating the same vector.
void Input::AddFeed(IInputFeed* feed) {
    if (feed && std::find(_feeds.begin(), _feeds.end(), feed) == _feeds.end())
        _feeds.push_back(feed);
}

void Input::RemoveFeed(IInputFeed* feed) {
    _feeds.erase(std::remove(_feeds.begin(), _feeds.end(), feed), _feeds.end());
}

// None and Count are dropped before Feed, so the listener does not hear of them either.
void Input::SetKey(KeyCode key, bool down) {
    if (key == KeyCode::None || key == KeyCode::Count)
        return;
    InputEvent e = Event(InputEvent::Kind::Key, UpOrDown(down));
    e.key = key;
    Feed(e, [this, key, down] { _keys[static_cast<size_t>(key)].Set(down); });
}

// The range is checked here so that the exception reaches the caller, not a later BeginFrame that
// plays the queue.
void Input::SetMouseButton(int button, bool down) {
    if (button < 0 || button >= MouseButtonCount)
        throw ArgumentOutOfRangeException("button");
    InputEvent e = Event(InputEvent::Kind::MouseButton, UpOrDown(down));
    e.index = button;
    Feed(e, [this, button, down] { ApplyMouseButton(button, down); });
}

// The motion is worked out when the move is applied, so several moves in a frame add up: from x 10
// to 15 and then 12 gives 5 - 3 = 2.
void Input::MoveMouseTo(Vector2 position) {
    Feed(PointerEvent(InputEvent::Kind::MouseMove, position),
         [this, position] { ApplyMouseMove(position, true); });
}

void Input::AddMouseDelta(Vector2 delta) {
    Feed(PointerEvent(InputEvent::Kind::MouseDelta, delta), [this, delta] { _mouseDelta += delta; });
}

// A touch driven by the mouse still follows a warp; only the mouse delta is left alone.
void Input::WarpMouse(Vector2 position) {
    Feed(PointerEvent(InputEvent::Kind::MouseWarp, position),
         [this, position] { ApplyMouseMove(position, false); });
}

void Input::Scroll(Vector2 notches) {
    InputEvent e = Event(InputEvent::Kind::Scroll, InputEvent::Action::Move);
    e.position = notches;
    Feed(e, [this, notches] { _scroll += notches; });
}

namespace {

InputEvent TouchEvent(InputEvent::Action action, int fingerId, Vector2 position) {
    InputEvent e = Event(InputEvent::Kind::Touch, action);
    e.index = fingerId;
    e.position = position;
    e.hasPosition = action != InputEvent::Action::Cancel;
    return e;
}

}  // namespace

void Input::TouchBegan(int fingerId, Vector2 position) {
    Feed(TouchEvent(InputEvent::Action::Down, fingerId, position),
         [this, fingerId, position] { ApplyTouch(fingerId, position, TouchPhase::Began); });
}
void Input::TouchMoved(int fingerId, Vector2 position) {
    Feed(TouchEvent(InputEvent::Action::Move, fingerId, position),
         [this, fingerId, position] { ApplyTouch(fingerId, position, TouchPhase::Moved); });
}
void Input::TouchEnded(int fingerId, Vector2 position) {
    Feed(TouchEvent(InputEvent::Action::Up, fingerId, position),
         [this, fingerId, position] { ApplyTouch(fingerId, position, TouchPhase::Ended); });
}
// The empty position is not used: ApplyTouch leaves a canceled touch where it last was.
void Input::TouchCanceled(int fingerId) {
    Feed(TouchEvent(InputEvent::Action::Cancel, fingerId, {}),
         [this, fingerId] { ApplyTouch(fingerId, {}, TouchPhase::Canceled); });
}

// The listener hears a single Release event, not one for each key, button and finger let go.
void Input::ReleaseAll() {
    Feed(Event(InputEvent::Kind::Release, InputEvent::Action::Up), [this] { ApplyReleaseAll(); });
}

// Buttons go through ApplyMouseButton, so a touch driven by the mouse is ended before the loop
// over touches. If that touch is from an earlier frame, the loop skips it and it reads Ended. If
// it began this frame, it gets both pending flags and reads Canceled in the next frame.
void Input::ApplyReleaseAll() {
    for (auto& k : _keys)
        k.Set(false);
    for (int b = 0; b < MouseButtonCount; ++b)
        ApplyMouseButton(b, false);
    for (auto& s : _touchStates) {
        if (s.ended || s.canceled)
            continue;
        if (s.began)
            s.cancelNextFrame = true;
        else
            s.canceled = true;
    }
}

// Losing focus calls ApplyReleaseAll directly, so the listener hears only the Focus event and a
// replay of that event repeats the release.
void Input::SetFocused(bool focused) {
    Feed(Event(InputEvent::Kind::Focus, UpOrDown(focused)), [this, focused] {
        if (!focused)
            ApplyReleaseAll();
        if (focused != _focused) {
            _focused = focused;
            // Toggled rather than set: focus lost and regained within one frame brings the flag
            // back to false, and the handler is not called.
            _focusChanged = !_focusChanged;
        }
    });
}

// The flag is set even when the size is unchanged. Several sizes in one frame lead to one handler
// call with the last of them.
void Input::SetScreenSize(int width, int height) {
    if (width <= 0)
        throw ArgumentOutOfRangeException("width");
    if (height <= 0)
        throw ArgumentOutOfRangeException("height");
    InputEvent e = Event(InputEvent::Kind::Window, InputEvent::Action::Move);
    e.position = {static_cast<float>(width), static_cast<float>(height)};
    Feed(e, [this, width, height] {
        _screenWidth = width;
        _screenHeight = height;
        _screenChanged = true;
    });
}

void Input::SetDeviceHandlers(std::function<void(bool)> focusChanged,
                              std::function<void(int, int)> screenResized) {
    _focusHandler = std::move(focusChanged);
    _screenHandler = std::move(screenResized);
}

void Input::ApplyMouseButton(int button, bool down) {
    ButtonState& state = _mouse[static_cast<size_t>(button)];
    // Must be read before Set changes the state. A button waiting for its deferred release counts
    // as up, so a second click in the same frame reaches ApplyTouch as a new Began, which calls
    // off the pending end.
    bool wasHeld = state.held && !state.releaseNextFrame;
    state.Set(down);
    if (!_mouseAsTouch || button != MouseLeft)
        return;
    if (down && !wasHeld)
        ApplyTouch(MouseFingerId, _mousePosition, TouchPhase::Began);
    else if (!down && wasHeld)
        ApplyTouch(MouseFingerId, _mousePosition, TouchPhase::Ended);
}

void Input::ApplyMouseMove(Vector2 position, bool countMotion) {
    // The delta needs the old position, so it is added before the position is overwritten.
    if (countMotion)
        _mouseDelta += position - _mousePosition;
    _mousePosition = position;
    if (_mouseAsTouch && _mouse[MouseLeft].held && !_mouse[MouseLeft].releaseNextFrame)
        ApplyTouch(MouseFingerId, position, TouchPhase::Moved);
}

// Finished touches stay in the list until the next BeginFrame but are not matched, so the same
// finger can start a new touch beside its old one.
Input::TouchState* Input::FindState(int fingerId) {
    for (auto& s : _touchStates)
        if (s.touch.fingerId == fingerId && !s.ended && !s.canceled)
            return &s;
    return nullptr;
}

void Input::ApplyTouch(int fingerId, Vector2 position, TouchPhase phase) {
    TouchState* state = FindState(fingerId);
    switch (phase) {
        case TouchPhase::Began:
            // A second Began for a live finger moves it and calls off an end still pending from
            // this frame.
            if (state) {
                state->touch.position = position;
                state->endNextFrame = state->cancelNextFrame = false;
                return;
            }
            {
                TouchState s;
                s.touch.fingerId = fingerId;
                s.touch.position = position;
                s.previous = position;
                s.began = true;
                _touchStates.push_back(s);
            }
            return;
        case TouchPhase::Moved:
            if (state)
                state->touch.position = position;
            return;
        case TouchPhase::Ended:
        case TouchPhase::Canceled:
            if (!state)
                return;
            if (phase == TouchPhase::Ended)
                state->touch.position = position;
            // A touch that began this frame is reported as began now and as over in the next frame.
            if (state->began)
                (phase == TouchPhase::Ended ? state->endNextFrame : state->cancelNextFrame) = true;
            else
                (phase == TouchPhase::Ended ? state->ended : state->canceled) = true;
            return;
        case TouchPhase::Stationary:
            // Stationary is not an event to feed; FinishTouches derives it from a lack of motion.
            return;
    }
}

// The order of the tests sets the priority: an end outranks a beginning, and motion is looked at
// last.
void Input::FinishTouches() {
    _touches.clear();
    for (const TouchState& s : _touchStates) {
        Touch t = s.touch;
        // Motion made in a touch's first frame shows in its position but never in a delta, since
        // the next BeginFrame takes the moved position as previous.
        t.deltaPosition = s.began ? Vector2{} : t.position - s.previous;
        if (s.canceled)
            t.phase = TouchPhase::Canceled;
        else if (s.ended)
            t.phase = TouchPhase::Ended;
        else if (s.began)
            t.phase = TouchPhase::Began;
        else
            t.phase = t.deltaPosition == Vector2{} ? TouchPhase::Stationary : TouchPhase::Moved;
        _touches.push_back(t);
    }
}

// At dt 0.1 a step is 3 * 0.1 = 0.3, so a held key goes 0.3, 0.6, 0.9, 1. Reversing at 0.6 starts
// from 0 and gives -0.3 in the same frame.
void Input::UpdateAxes(float dt) {
    auto ease = [dt](float current, float raw) {
        if (raw == 0.0f)
            return Mathf::MoveTowards(current, 0.0f, Gravity * dt);
        // Reversing snaps through zero instead of easing across it.
        if (current != 0.0f && Mathf::Sign(current) != Mathf::Sign(raw))
            current = 0.0f;
        return Mathf::MoveTowards(current, raw, Sensitivity * dt);
    };
    _horizontal = ease(_horizontal, RawHorizontal());
    _vertical = ease(_vertical, RawVertical());
}

void Input::BeginFrame(float unscaledDelta) {
    // Frame and clock advance before any event plays, because the listener and the script feeds
    // compare against this frame's values. Starting from -1, the first frame is 0.
    ++_frame;
    _now += unscaledDelta;
    for (auto& k : _keys)
        k.Roll();
    for (auto& m : _mouse)
        m.Roll();
    _mouseDelta = {};
    _scroll = {};
    // Touches that were over in the last frame have been reported by now. They must go before the
    // pending flags are promoted below, or a touch ending now would be dropped unseen.
    std::erase_if(_touchStates, [](const TouchState& s) { return s.ended || s.canceled; });
    for (auto& s : _touchStates) {
        s.previous = s.touch.position;
        s.began = false;
        if (s.endNextFrame)
            s.ended = true;
        if (s.cancelNextFrame)
            s.canceled = true;
        s.endNextFrame = s.cancelNextFrame = false;
    }

    _pumping = true;
    // Queued events play before the feeds' events. The queue is moved to a local, and _pumping is
    // already set, so a feeding call made by a closure or listener runs at once instead of growing
    // the list being walked.
    auto queued = std::move(_queued);
    _queued.clear();
    for (auto& fn : queued)
        fn();
    for (IInputFeed* feed : _feeds)
        feed->Pump(*this);
    // Cleared before the handlers run, so an event fed by a handler waits for the next frame.
    _pumping = false;
    // Heard once the frame's events are all in, so a handler reads this frame's state.
    if (_screenChanged) {
        _screenChanged = false;
        if (_screenHandler)
            _screenHandler(_screenWidth, _screenHeight);
    }
    if (_focusChanged) {
        _focusChanged = false;
        if (_focusHandler)
            _focusHandler(_focused);
    }

    // Runs after every event of the frame is in, so several moves of one finger give one touch
    // with the summed delta.
    FinishTouches();
    UpdateAxes(unscaledDelta);
}

}  // namespace vg
