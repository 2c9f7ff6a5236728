// Keyboard, mouse and touch state of the current frame, with named axes; filled each frame by
// the registered feeds (window events, input scripts) before anything else runs.
#pragma once

#include <array>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Vector.h"
#include "engine/input/IInputFeed.h"
#include "engine/input/IInputListener.h"
#include "engine/input/KeyCode.h"
#include "engine/input/Touch.h"
#include "engine/time/FrameLoop.h"

namespace vg {

enum class CursorLockMode {
    None,
    // Hidden by the window and held at the window centre; the mouse still reports its motion.
    Locked,
    // Kept inside the window.
    Confined
};

// Axes:
//   "Horizontal", "Vertical": A/D or left/right, S/W or down/up. GetAxisRaw gives -1, 0 or 1;
//     GetAxis eases towards that at Sensitivity per second, back to 0 at Gravity per second once
//     released, and snaps through 0 when the direction reverses. Both keys of a pair cancel out.
//   "Mouse X", "Mouse Y": this frame's mouse motion in pixels times MouseAxisScale (no easing).
//   "Mouse ScrollWheel": this frame's wheel notches (vertical) times ScrollAxisScale.
// A key or button pressed and released within one frame still reads as held for that frame; its
// release shows in the next frame, so edge and level readers both see every press.
// Feeding calls made outside a feed's Pump (a test between frames, a component) take effect at the
// start of the next frame, so nothing set between frames is lost to the frame's roll-over.
// With the mouse acting as finger 0 (touch controls on a desktop), the left button and the pointer
// also drive a touch with finger id 0.
class Input final : public IFrameSystem {
public:
    static constexpr int MouseLeft = 0, MouseRight = 1, MouseMiddle = 2;
    static constexpr int MouseButtonCount = 3;
    static constexpr float Sensitivity = 3.0f;
    static constexpr float Gravity = 3.0f;
    static constexpr float MouseAxisScale = 0.1f;
    static constexpr float ScrollAxisScale = 0.1f;

    // Reading, for game code.
    bool GetKey(KeyCode key) const;
    bool GetKeyDown(KeyCode key) const;
    bool GetKeyUp(KeyCode key) const;
    bool AnyKey() const;
    bool AnyKeyDown() const;
    // button: 0 left, 1 right, 2 middle; others raise ArgumentOutOfRangeException("button").
    bool GetMouseButton(int button) const;
    bool GetMouseButtonDown(int button) const;
    bool GetMouseButtonUp(int button) const;
    // Pixels, origin bottom-left.
    Vector2 MousePosition() const { return _mousePosition; }
    Vector2 MouseDelta() const { return _mouseDelta; }
    // Wheel notches this frame; positive y rolls away from the user.
    Vector2 MouseScrollDelta() const { return _scroll; }
    // Unknown names raise ArgumentException.
    float GetAxis(const std::string& axisName) const;
    float GetAxisRaw(const std::string& axisName) const;

    int TouchCount() const { return static_cast<int>(_touches.size()); }
    // index in [0, TouchCount()), else ArgumentOutOfRangeException("index").
    const Touch& GetTouch(int index) const;
    const std::vector<Touch>& Touches() const { return _touches; }
    // Finds a touch by its finger id; null when no such finger is down (or just lifted).
    const Touch* FindTouch(int fingerId) const;

    CursorLockMode LockState() const { return _lockState; }
    void SetLockState(CursorLockMode mode) { _lockState = mode; }
    bool CursorVisible() const { return _cursorVisible; }
    void SetCursorVisible(bool visible) { _cursorVisible = visible; }

    // The input clock: frames since start (0 during the first frame) and unscaled seconds,
    // this frame's delta included; as Time reports them when driven by the same frame loop.
    long FrameIndex() const { return _frame; }
    double Now() const { return _now; }

    bool MouseActsAsTouch() const { return _mouseAsTouch; }
    void SetMouseActsAsTouch(bool on) { _mouseAsTouch = on; }

    // Feeds are pumped in registration order; borrowed.
    void AddFeed(IInputFeed* feed);
    void RemoveFeed(IInputFeed* feed);

    // Feeding, for devices and scripts (during a Pump, or directly in tests between frames).
    void SetKey(KeyCode key, bool down);
    void SetMouseButton(int button, bool down);
    // Absolute position; the motion adds to this frame's delta.
    void MoveMouseTo(Vector2 position);
    // Relative motion without a position change (a locked cursor).
    void AddMouseDelta(Vector2 delta);
    // Sets the position without counting motion (a cursor held at the centre, a touch followed).
    void WarpMouse(Vector2 position);
    void Scroll(Vector2 notches);
    // A finger id already down is moved instead; ending an unknown finger does nothing.
    void TouchBegan(int fingerId, Vector2 position);
    void TouchMoved(int fingerId, Vector2 position);
    void TouchEnded(int fingerId, Vector2 position);
    void TouchCanceled(int fingerId);
    // Lets go of every key, button and finger.
    void ReleaseAll();
    // The window going to the background lets go of everything too; the engine hears both ways.
    void SetFocused(bool focused);
    bool Focused() const { return _focused; }
    // A new size of the drawing surface in pixels; the engine lays out and casts rays by it.
    void SetScreenSize(int width, int height);

    // Told of every event as it takes effect (borrowed; null: nobody listens).
    void SetListener(IInputListener* listener) { _listener = listener; }
    // What the engine does when focus or the surface size changes, after the frame's events played.
    void SetDeviceHandlers(std::function<void(bool)> focusChanged,
                           std::function<void(int, int)> screenResized);

    void BeginFrame(float unscaledDelta) override;

    static constexpr int MouseFingerId = 0;

private:
    struct ButtonState {
        bool held = false, down = false, up = false;
        bool releaseNextFrame = false;
        void Set(bool press);
        void Roll();
    };
    struct TouchState {
        Touch touch;
        Vector2 previous;
        bool began = false, ended = false, canceled = false;
        bool endNextFrame = false, cancelNextFrame = false;
    };
    const ButtonState& Mouse(int button) const;
    // Runs now while feeds are pumped, else at the start of the next frame.
    template <typename Fn>
    void Apply(Fn&& fn);
    // Apply, telling the listener of the event when it takes effect.
    template <typename Fn>
    void Feed(InputEvent event, Fn&& fn);
    void ApplyMouseButton(int button, bool down);
    void ApplyReleaseAll();
    void ApplyMouseMove(Vector2 position, bool countMotion);
    void ApplyTouch(int fingerId, Vector2 position, TouchPhase phase);
    TouchState* FindState(int fingerId);
    void FinishTouches();
    void UpdateAxes(float dt);
    float RawHorizontal() const;
    float RawVertical() const;

    std::array<ButtonState, KeyCodeCount> _keys{};
    std::array<ButtonState, MouseButtonCount> _mouse{};
    Vector2 _mousePosition, _mouseDelta, _scroll;
    std::vector<TouchState> _touchStates;
    std::vector<Touch> _touches;
    float _horizontal = 0, _vertical = 0;
    CursorLockMode _lockState = CursorLockMode::None;
    bool _cursorVisible = true;
    long _frame = -1;
    double _now = 0;
    bool _mouseAsTouch = false;
    bool _pumping = false;
    bool _focused = true, _focusChanged = false;
    int _screenWidth = 0, _screenHeight = 0;
    bool _screenChanged = false;
    IInputListener* _listener = nullptr;
    std::function<void(bool)> _focusHandler;
    std::function<void(int, int)> _screenHandler;
    std::vector<std::function<void()>> _queued;
    std::vector<IInputFeed*> _feeds;
};

}  // namespace vg
