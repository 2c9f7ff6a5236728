// Touch commands from the on-screen controls: a floating joystick, a look area (drag, tap, long
// press, pinch) and buttons. Clicks are consumed when read: a second read in a frame sees none.
#pragma once

#include "engine/scene/Object.h"
#include "game/control/input/IInput.h"

namespace vg {

class Joystick;
class MobileInteractiveArea;
class ButtonTrackingArea;

class MobileInput final : public IInput {
public:
    static constexpr float DivisorSensitivity = 10;

    // Buttons may be missing where a scene has none (no sprint button means always sprinting).
    MobileInput(Joystick* movementJoystick, MobileInteractiveArea* mobileInteractiveArea,
                float stepChangeDistanceCamera, ButtonTrackingArea* jump, ButtonTrackingArea* sprint,
                ButtonTrackingArea* attack, ButtonTrackingArea* zoom, ButtonTrackingArea* drop);

    bool InventoryItemSelected(int& index) override {
        index = 0;
        return false;
    }
    bool RotateDirection(Vector2& direction) override;
    bool InteractiveShop() override { return false; }
    bool CloseInventory() override { return false; }
    bool OpenInventory() override { return false; }
    bool RemoveBlock() override;
    bool PlaceBlock() override;
    bool DropItem() override;
    bool Sprint() override;
    bool Attack() override;
    bool Jump() override;
    bool Zoom() override;
    float ChangeCameraDistance() override;
    Vector2 MoveDirection() override;

private:
    static bool Consume(const Ref<ButtonTrackingArea>& button);

    Ref<Joystick> _movementJoystick;
    Ref<MobileInteractiveArea> _mobileInteractiveArea;
    float _stepChangeDistanceCamera;
    Ref<ButtonTrackingArea> _jump, _sprint, _attack, _zoom, _drop;
    bool _hasSprintButton;
    bool _sprinting = true;
    bool _zooming = false;
};

}  // namespace vg
