// The command source of a scene where the player only walks, jumps and looks (the hub, the
// courses): the touch controls, or keyboard and mouse with the touch canvas hidden.
#pragma once

#include <memory>

namespace vg {

struct EngineContext;
class IInput;
class GameObject;
class Joystick;
class MobileInteractiveArea;
class ButtonTrackingArea;

struct WalkInputParts {
    GameObject* mobileUi = nullptr;
    Joystick* movementJoystick = nullptr;
    MobileInteractiveArea* mobileInteractiveArea = nullptr;
    ButtonTrackingArea* jump = nullptr;
    ButtonTrackingArea* sprint = nullptr;  // absent: always sprinting
    // False: keyboard and mouse.
    bool mobileInput = true;
};

// Shows the touch canvas exactly when the touch controls are chosen. No attack, zoom or drop.
std::unique_ptr<IInput> CreateWalkInput(const EngineContext& context, const WalkInputParts& parts,
                                        float stepChangeDistanceCamera);

}  // namespace vg
