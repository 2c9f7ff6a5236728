// Which controls the player uses where a mode root may choose: the touch controls or keyboard and
// mouse. The game decides it at start and hands it to the scenes through its services.
#pragma once

#include <string_view>

namespace vg {

enum class ControlScheme { KeyboardMouse, Touch };

// The command line's choice ("touch" or "keyboard") wins; without one, a touch screen picks touch.
inline ControlScheme ChooseControlScheme(std::string_view requested, bool touchScreen) {
    if (requested == "touch")
        return ControlScheme::Touch;
    if (requested == "keyboard")
        return ControlScheme::KeyboardMouse;
    return touchScreen ? ControlScheme::Touch : ControlScheme::KeyboardMouse;
}

inline bool IsMobileInput(ControlScheme scheme) {
    return scheme == ControlScheme::Touch;
}

}  // namespace vg
