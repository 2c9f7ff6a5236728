// Translates the window's SDL events into Input: the window loop forwards every event it polls
// to Handle, and the frame's Pump plays them; it also applies the cursor lock and visibility.
#pragma once

#include <cstdint>
#include <map>
#include <vector>

#include "engine/input/IInputFeed.h"
#include "engine/input/KeyCode.h"

union SDL_Event;

namespace vg {

class InputFeedSdl final : public IInputFeed {
public:
    // Window size in pixels, needed to flip y (SDL counts from the top) and to place touches.
    void SetWindowSize(int width, int height);
    // Queues the event for the next Pump; events that are not input are ignored.
    void Handle(const SDL_Event& event);
    void Pump(Input& input) override;
    // Mouse buttons, motion, the wheel and fingers are dropped while set; keys and focus still count.
    void SetPointerIgnored(bool ignored) { _pointerIgnored = ignored; }
    // Every input event is dropped while set (a replay plays); the cursor lock is still applied.
    void SetInputIgnored(bool ignored) { _inputIgnored = ignored; }

    static KeyCode KeyFromScancode(int scancode);

private:
    // An event copied out of SDL's union, in SDL's coordinates.
    struct Pending {
        enum class Type {
            Key,
            Button,
            Motion,
            Wheel,
            FingerDown,
            FingerMove,
            FingerUp,
            FocusLost,
            FocusGained
        };
        Type type = Type::Key;
        KeyCode key = KeyCode::None;
        bool down = false;
        int button = 0;
        float x = 0, y = 0, dx = 0, dy = 0;
        int64_t finger = 0;
    };
    int FingerFor(int64_t sdlFinger, bool allocate);

    int _width = 1280, _height = 720;
    std::vector<Pending> _pending;
    std::map<int64_t, int> _fingers;
    bool _appliedLock = false, _appliedVisible = true;
    bool _pointerIgnored = false;
    bool _inputIgnored = false;
};

}  // namespace vg
