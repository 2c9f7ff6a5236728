// The hub's desktop look: drag with the left button, outside the interface, turns the view.
#pragma once

#include <functional>

#include "game/control/input/LookOnlyInput.h"

namespace vg {

class Input;

class MainMenuDesktopInput final : public LookOnlyInput {
public:
    static constexpr const char* MouseHorizontalAxis = "Mouse X";
    static constexpr int LeftMouseButton = 0;

    MainMenuDesktopInput(const Input& input, std::function<bool()> mouseOverUI);

    bool RotateDirection(Vector2& direction) override;

private:
    const Input& _input;
    std::function<bool()> _mouseOverUI;
};

}  // namespace vg
