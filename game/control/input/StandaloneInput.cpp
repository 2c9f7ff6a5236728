/*
 * Answers each command straight from the current keyboard and mouse state, keeping nothing between
 * calls. Block, attack, zoom and wheel queries are silent while the pointer is over the interface;
 * keys and the look are not. The Input is held by reference and must outlive this object.
 */
#include "game/control/input/StandaloneInput.h"

#include "engine/input/Input.h"

namespace vg {

StandaloneInput::StandaloneInput(const Input& input, std::function<bool()> mouseOverUI,
                                 float stepChangeDistanceCamera)
    : _input(input),
      _mouseOverUI(std::move(mouseOverUI)),
      _stepChangeDistanceCamera(stepChangeDistanceCamera),
      _inventorySlotKeyCodes{{KeyCode::Alpha1, 0}, {KeyCode::Alpha2, 1}, {KeyCode::Alpha3, 2},
                             {KeyCode::Alpha4, 3}, {KeyCode::Alpha5, 4}, {KeyCode::Alpha6, 5},
                             {KeyCode::Alpha7, 6}, {KeyCode::Alpha8, 7}, {KeyCode::Alpha9, 8}} {}

bool StandaloneInput::InventoryItemSelected(int& index) {
    index = -1;
    // The loop does not stop at the first match: with 2 and 5 pressed in the same frame, index
    // ends as 4. With none it stays -1 and the result is false.
    for (const auto& [key, slot] : _inventorySlotKeyCodes) {
        if (_input.GetKeyDown(key))
            index = slot;
    }
    return index >= 0;
}

bool StandaloneInput::RotateDirection(Vector2& direction) {
    // Filled even when the button is up, so the result tells only whether the look is engaged.
    direction = Vector2(_input.GetAxis(MouseHorizontalAxis), _input.GetAxis(MouseVerticalAxis));
    return _input.GetMouseButton(RightMouseButton);
}

bool StandaloneInput::InteractiveShop() {
    return _input.GetKeyDown(KeyCode::F);
}
bool StandaloneInput::CloseInventory() {
    return _input.GetKeyDown(KeyCode::E);
}
// Same key as CloseInventory, so both report one press and the caller must choose by the
// inventory's state.
bool StandaloneInput::OpenInventory() {
    return _input.GetKeyDown(KeyCode::E);
}
bool StandaloneInput::RemoveBlock() {
    // True for as long as the button is held, whereas PlaceBlock reports only the frame of the
    // press.
    return _input.GetMouseButton(LeftMouseButton) && !MouseOverUI();
}
bool StandaloneInput::PlaceBlock() {
    return _input.GetMouseButtonDown(LeftMouseButton) && !MouseOverUI();
}
bool StandaloneInput::DropItem() {
    return _input.GetKeyDown(KeyCode::Q);
}
bool StandaloneInput::Attack() {
    return _input.GetMouseButtonDown(LeftMouseButton) && !MouseOverUI();
}
bool StandaloneInput::Jump() {
    return _input.GetKey(KeyCode::Space);
}
bool StandaloneInput::Zoom() {
    return _input.GetMouseButton(RightMouseButton) && !MouseOverUI();
}

float StandaloneInput::ChangeCameraDistance() {
    if (MouseOverUI())
        return 0;
    float wheel = _input.GetAxis(MouseScrollWheel);
    // Only the wheel's sign counts: with a step of 2, any upward scroll gives -2.
    if (wheel > 0)
        return -_stepChangeDistanceCamera;
    if (wheel < 0)
        return _stepChangeDistanceCamera;
    return 0;
}

Vector2 StandaloneInput::MoveDirection() {
    return Vector2(_input.GetAxisRaw(HorizontalAxis), _input.GetAxisRaw(VerticalAxis));
}

}  // namespace vg
