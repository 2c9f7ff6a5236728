/*
 * Reads horizontal mouse motion as yaw only. The delta is filled in even when the result is false,
 * so callers must check the result before turning.
 */
#include "game/control/input/MainMenuDesktopInput.h"

#include <utility>

#include "engine/input/Input.h"

namespace vg {

MainMenuDesktopInput::MainMenuDesktopInput(const Input& input, std::function<bool()> mouseOverUI)
    : _input(input), _mouseOverUI(std::move(mouseOverUI)) {}

bool MainMenuDesktopInput::RotateDirection(Vector2& direction) {
    direction = Vector2(_input.GetAxis(MouseHorizontalAxis), 0);
    return _input.GetMouseButton(LeftMouseButton) && !(_mouseOverUI && _mouseOverUI());
}

}  // namespace vg
