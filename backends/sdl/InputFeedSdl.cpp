/*
 * Turns SDL events into calls on Input in two stages. Handle translates each event into a Pending
 * record and queues it; Pump then brings the cursor's lock and visibility up to date and replays
 * the queue in order of arrival. Window size changes skip the queue and take effect at once. The
 * stored size scales finger positions in Handle and turns SDL's downward y into upward y in Pump.
 * Finger numbers live in _fingers from touch down to touch up or loss of focus.
 */
#include "backends/sdl/InputFeedSdl.h"

#include <SDL.h>

#include <algorithm>

#include "engine/input/Input.h"

namespace vg {

namespace {

struct ScancodeKey {
    SDL_Scancode scancode;
    KeyCode key;
};

// Holds the keys that KeyFromScancode cannot reach by counting from the start of a range.
constexpr ScancodeKey Table[] = {
    {SDL_SCANCODE_SPACE, KeyCode::Space},
    {SDL_SCANCODE_RETURN, KeyCode::Return},
    {SDL_SCANCODE_ESCAPE, KeyCode::Escape},
    {SDL_SCANCODE_TAB, KeyCode::Tab},
    {SDL_SCANCODE_BACKSPACE, KeyCode::Backspace},
    {SDL_SCANCODE_DELETE, KeyCode::Delete},
    {SDL_SCANCODE_INSERT, KeyCode::Insert},
    {SDL_SCANCODE_HOME, KeyCode::Home},
    {SDL_SCANCODE_END, KeyCode::End},
    {SDL_SCANCODE_PAGEUP, KeyCode::PageUp},
    {SDL_SCANCODE_PAGEDOWN, KeyCode::PageDown},
    {SDL_SCANCODE_UP, KeyCode::UpArrow},
    {SDL_SCANCODE_DOWN, KeyCode::DownArrow},
    {SDL_SCANCODE_LEFT, KeyCode::LeftArrow},
    {SDL_SCANCODE_RIGHT, KeyCode::RightArrow},
    {SDL_SCANCODE_LSHIFT, KeyCode::LeftShift},
    {SDL_SCANCODE_RSHIFT, KeyCode::RightShift},
    {SDL_SCANCODE_LCTRL, KeyCode::LeftControl},
    {SDL_SCANCODE_RCTRL, KeyCode::RightControl},
    {SDL_SCANCODE_LALT, KeyCode::LeftAlt},
    {SDL_SCANCODE_RALT, KeyCode::RightAlt},
    {SDL_SCANCODE_CAPSLOCK, KeyCode::CapsLock},
    {SDL_SCANCODE_MINUS, KeyCode::Minus},
    {SDL_SCANCODE_EQUALS, KeyCode::Equals},
    {SDL_SCANCODE_LEFTBRACKET, KeyCode::LeftBracket},
    {SDL_SCANCODE_RIGHTBRACKET, KeyCode::RightBracket},
    {SDL_SCANCODE_BACKSLASH, KeyCode::Backslash},
    {SDL_SCANCODE_SEMICOLON, KeyCode::Semicolon},
    {SDL_SCANCODE_APOSTROPHE, KeyCode::Quote},
    {SDL_SCANCODE_COMMA, KeyCode::Comma},
    {SDL_SCANCODE_PERIOD, KeyCode::Period},
    {SDL_SCANCODE_SLASH, KeyCode::Slash},
    {SDL_SCANCODE_GRAVE, KeyCode::BackQuote},
    {SDL_SCANCODE_KP_ENTER, KeyCode::KeypadEnter},
    {SDL_SCANCODE_KP_PLUS, KeyCode::KeypadPlus},
    {SDL_SCANCODE_KP_MINUS, KeyCode::KeypadMinus},
    {SDL_SCANCODE_KP_MULTIPLY, KeyCode::KeypadMultiply},
    {SDL_SCANCODE_KP_DIVIDE, KeyCode::KeypadDivide},
    {SDL_SCANCODE_KP_PERIOD, KeyCode::KeypadPeriod},
};

// Works only while KeyCode numbers its letters, digits 1 to 9, function keys and keypad digits
// consecutively, as SDL does: SDL_SCANCODE_C is two past A, so it gives KeyCode::A plus 2.
KeyCode Offset(KeyCode first, int n) {
    return static_cast<KeyCode>(static_cast<int>(first) + n);
}

}  // namespace

// Tries the consecutive ranges first and then searches the table. A scancode found in neither
// gives None, which Handle drops.
KeyCode InputFeedSdl::KeyFromScancode(int scancode) {
    if (scancode >= SDL_SCANCODE_A && scancode <= SDL_SCANCODE_Z)
        return Offset(KeyCode::A, scancode - SDL_SCANCODE_A);
    // SDL orders the digit row 1..9 then 0.
    if (scancode >= SDL_SCANCODE_1 && scancode <= SDL_SCANCODE_9)
        return Offset(KeyCode::Alpha1, scancode - SDL_SCANCODE_1);
    if (scancode == SDL_SCANCODE_0)
        return KeyCode::Alpha0;
    if (scancode >= SDL_SCANCODE_F1 && scancode <= SDL_SCANCODE_F12)
        return Offset(KeyCode::F1, scancode - SDL_SCANCODE_F1);
    if (scancode >= SDL_SCANCODE_KP_1 && scancode <= SDL_SCANCODE_KP_9)
        return Offset(KeyCode::Keypad1, scancode - SDL_SCANCODE_KP_1);
    // The keypad's 0 also follows its 9 in SDL, so it stays outside the range above.
    if (scancode == SDL_SCANCODE_KP_0)
        return KeyCode::Keypad0;
    for (const ScancodeKey& e : Table)
        if (e.scancode == scancode)
            return e.key;
    return KeyCode::None;
}

// A zero or negative size is ignored, keeping the last usable one for scaling and flipping.
void InputFeedSdl::SetWindowSize(int width, int height) {
    if (width > 0 && height > 0) {
        _width = width;
        _height = height;
    }
}

// Leaving the switch by break queues the record; returning drops the event.
void InputFeedSdl::Handle(const SDL_Event& event) {
    using Type = Pending::Type;
    Pending p;
    switch (event.type) {
        case SDL_KEYDOWN:
        case SDL_KEYUP:
            // Auto-repeat is dropped, so a held key gives one press and one release.
            if (event.key.repeat)
                return;
            p.type = Type::Key;
            p.key = KeyFromScancode(event.key.keysym.scancode);
            p.down = event.type == SDL_KEYDOWN;
            if (p.key == KeyCode::None)
                return;
            break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            // Touches arrive as finger events; SDL's mouse copies of them would count twice.
            if (event.button.which == SDL_TOUCH_MOUSEID)
                return;
            p.type = Type::Button;
            p.down = event.type == SDL_MOUSEBUTTONDOWN;
            p.x = static_cast<float>(event.button.x);
            p.y = static_cast<float>(event.button.y);
            if (event.button.button == SDL_BUTTON_LEFT)
                p.button = Input::MouseLeft;
            else if (event.button.button == SDL_BUTTON_RIGHT)
                p.button = Input::MouseRight;
            else if (event.button.button == SDL_BUTTON_MIDDLE)
                p.button = Input::MouseMiddle;
            else
                return;
            break;
        case SDL_MOUSEMOTION:
            if (event.motion.which == SDL_TOUCH_MOUSEID)
                return;
            p.type = Type::Motion;
            p.x = static_cast<float>(event.motion.x);
            p.y = static_cast<float>(event.motion.y);
            p.dx = static_cast<float>(event.motion.xrel);
            p.dy = static_cast<float>(event.motion.yrel);
            break;
        case SDL_MOUSEWHEEL:
            if (event.wheel.which == SDL_TOUCH_MOUSEID)
                return;
            p.type = Type::Wheel;
            p.dy = static_cast<float>(event.wheel.y);
            // With flipped scrolling SDL reports the opposite sign, so -1 is turned back to 1.
            if (event.wheel.direction == SDL_MOUSEWHEEL_FLIPPED)
                p.dy = -p.dy;
            break;
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP:
            p.type = event.type == SDL_FINGERDOWN ? Type::FingerDown
                     : event.type == SDL_FINGERUP ? Type::FingerUp
                                                  : Type::FingerMove;
            p.finger = static_cast<int64_t>(event.tfinger.fingerId);
            // SDL gives finger positions as fractions of the window: 0.25 across a window 800 wide
            // becomes 200, in the same units as the mouse events.
            p.x = event.tfinger.x * static_cast<float>(_width);
            p.y = event.tfinger.y * static_cast<float>(_height);
            break;
        case SDL_WINDOWEVENT:
            if (event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) {
                // Applied straight away, so finger events handled after it are scaled by the new
                // size.
                SetWindowSize(event.window.data1, event.window.data2);
                return;
            }
            if (event.window.event == SDL_WINDOWEVENT_FOCUS_GAINED) {
                p.type = Type::FocusGained;
                break;
            }
            if (event.window.event != SDL_WINDOWEVENT_FOCUS_LOST)
                return;
            p.type = Type::FocusLost;
            break;
        default:
            return;
    }
    // Checked last so that size changes above are still followed while input is ignored.
    // Everything else, focus changes included, is discarded and not kept for later.
    if (!_inputIgnored)
        _pending.push_back(p);
}

// Maps SDL's finger ids to small numbers. With fingers 0 and 1 down, lifting 0 frees it and the
// next finger to land gets 0 again. An unknown finger gives -1 unless allocate is set.
int InputFeedSdl::FingerFor(int64_t sdlFinger, bool allocate) {
    auto it = _fingers.find(sdlFinger);
    if (it != _fingers.end())
        return it->second;
    if (!allocate)
        return -1;
    // The lowest free number, as touch ids are reused on phones.
    int id = 0;
    while (std::any_of(_fingers.begin(), _fingers.end(), [id](const auto& f) { return f.second == id; }))
        ++id;
    _fingers[sdlFinger] = id;
    return id;
}

void InputFeedSdl::Pump(Input& input) {
    // Read once, so the whole queue is replayed under a single lock state. SDL is called only when
    // the wanted state differs from the one last applied.
    bool locked = input.LockState() == CursorLockMode::Locked;
    if (locked != _appliedLock) {
        SDL_SetRelativeMouseMode(locked ? SDL_TRUE : SDL_FALSE);
        _appliedLock = locked;
    }
    // A locked cursor is hidden whatever Input asks for.
    bool visible = input.CursorVisible() && !locked;
    if (visible != _appliedVisible) {
        SDL_ShowCursor(visible ? SDL_ENABLE : SDL_DISABLE);
        _appliedVisible = visible;
    }

    // At height 600, SDL's y of 0 becomes 600 and 590 becomes 10. It uses the height known at
    // replay, not the one at the time of the event.
    auto flip = [this](float x, float y) { return Vector2{x, static_cast<float>(_height) - y}; };
    using Type = Pending::Type;
    for (const Pending& p : _pending) {
        // Keys and focus changes still pass; buttons, motion, wheel and fingers are skipped, and
        // the clear at the end discards them.
        if (_pointerIgnored && p.type != Type::Key && p.type != Type::FocusLost &&
            p.type != Type::FocusGained)
            continue;
        switch (p.type) {
            case Type::Key:
                input.SetKey(p.key, p.down);
                break;
            case Type::Button:
                // The position is set before the button, so the press is recorded where it
                // happened even if no motion event came first. While locked, the event's position
                // is not used.
                if (!locked)
                    input.WarpMouse(flip(p.x, p.y));
                input.SetMouseButton(p.button, p.down);
                break;
            case Type::Motion:
                if (locked) {
                    // The cursor stays put; only the motion counts (SDL's y grows downwards).
                    input.AddMouseDelta({p.dx, -p.dy});
                    // Pins the reported position to the middle of the window for as long as the
                    // lock holds.
                    input.WarpMouse({_width * 0.5f, _height * 0.5f});
                } else {
                    input.MoveMouseTo(flip(p.x, p.y));
                }
                break;
            case Type::Wheel:
                input.Scroll({0, p.dy});
                break;
            case Type::FingerDown:
                input.TouchBegan(FingerFor(p.finger, true), flip(p.x, p.y));
                break;
            case Type::FingerMove:
                // Moves never allocate a number, so a finger whose start was not recorded is
                // skipped here.
                if (int id = FingerFor(p.finger, false); id >= 0)
                    input.TouchMoved(id, flip(p.x, p.y));
                break;
            case Type::FingerUp:
                if (int id = FingerFor(p.finger, false); id >= 0) {
                    input.TouchEnded(id, flip(p.x, p.y));
                    // Removed only after TouchEnded has been given the number, which is then free
                    // for the next finger.
                    _fingers.erase(p.finger);
                }
                break;
            case Type::FocusLost:
                // Lets go of every key, button and finger: nothing stays stuck down.
                input.SetFocused(false);
                // Numbering starts again from 0. A finger still resting on the screen is now
                // unknown, so its later moves and release are skipped.
                _fingers.clear();
                break;
            case Type::FocusGained:
                input.SetFocused(true);
                break;
        }
    }
    _pending.clear();
}

}  // namespace vg
