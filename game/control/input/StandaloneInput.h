// Keyboard and mouse commands. Nothing is consumed: every command can be read any number of times
// per frame, so PlaceBlock and Attack both report the same left click.
#pragma once

#include <functional>
#include <utility>
#include <vector>

#include "engine/input/KeyCode.h"
#include "game/control/input/IInput.h"

namespace vg {

class Input;

class StandaloneInput final : public IInput {
public:
    static constexpr const char* HorizontalAxis = "Horizontal";
    static constexpr const char* VerticalAxis = "Vertical";
    static constexpr const char* MouseHorizontalAxis = "Mouse X";
    static constexpr const char* MouseVerticalAxis = "Mouse Y";
    static constexpr const char* MouseScrollWheel = "Mouse ScrollWheel";
    static constexpr int LeftMouseButton = 0;
    static constexpr int RightMouseButton = 1;

    // mouseOverUI answers whether the pointer is over an interface element.
    StandaloneInput(const Input& input, std::function<bool()> mouseOverUI, float stepChangeDistanceCamera);

    bool MouseOverUI() const { return _mouseOverUI && _mouseOverUI(); }

    bool InventoryItemSelected(int& index) override;
    bool RotateDirection(Vector2& direction) override;
    bool InteractiveShop() override;
    bool CloseInventory() override;
    bool OpenInventory() override;
    bool RemoveBlock() override;
    bool PlaceBlock() override;
    bool DropItem() override;
    bool Sprint() override { return true; }
    bool Attack() override;
    bool Jump() override;
    bool Zoom() override;
    float ChangeCameraDistance() override;
    Vector2 MoveDirection() override;

private:
    const Input& _input;
    std::function<bool()> _mouseOverUI;
    float _stepChangeDistanceCamera;
    // Digit keys of the top row in slot order: the highest pressed digit wins.
    std::vector<std::pair<KeyCode, int>> _inventorySlotKeyCodes;
};

}  // namespace vg
