// One device event as input scripts write it and recordings capture it: a key, a mouse button or
// motion, the wheel, a finger, the window's focus and size, or the length of a recorded frame.
#pragma once

#include "engine/core/Vector.h"
#include "engine/input/KeyCode.h"

namespace vg {

struct InputEvent {
    enum class Kind {
        Key,
        MouseMove,
        MouseDelta,
        MouseWarp,
        MouseButton,
        Scroll,
        Touch,
        Focus,
        Release,
        Window,
        Step
    };
    enum class Action { Down, Up, Press, Move, Cancel };

    // Seconds on the input clock, or a frame number when frame is 0 or more.
    double time = 0;
    long frame = -1;
    Kind kind = Kind::Key;
    // Down/Up also mean focus in/out.
    Action action = Action::Down;
    KeyCode key = KeyCode::None;
    int index = 0;  // mouse button or finger id
    // Pointer position, motion or notches (y); the window's width and height.
    Vector2 position;
    // A step's length in seconds.
    float seconds = 0;
    bool hasPosition = false;
    int line = 0;
};

}  // namespace vg
