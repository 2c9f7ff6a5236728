// Which control scheme a mode root builds where it may choose: the touch controls when the game
// runs with them (asked for with --controls touch, or a touch screen was found), else keyboard and
// mouse.
#pragma once

#include "engine/scene/EngineContext.h"

namespace vg {

inline bool IsMobileInput(const EngineContext& context) {
    return context.touchControls;
}

}  // namespace vg
