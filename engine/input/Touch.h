// One finger on the screen as the game sees it in a frame: id, position, movement and phase.
#pragma once

#include "engine/core/Vector.h"

namespace vg {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

struct Touch {
    // Stable while the finger is down; the lowest free number is reused by the next finger.
    int fingerId = 0;
    // Pixels, origin bottom-left.
    Vector2 position;
    // Movement since the previous frame (zero in the frame it began).
    Vector2 deltaPosition;
    TouchPhase phase = TouchPhase::Began;
};

}  // namespace vg
