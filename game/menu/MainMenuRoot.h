// The hub's mode root: builds the command source of the game's control scheme, gives it to the
// model rotation, hands the movement root the hub's router factory and places the four portals.
// It drives no loops and comes before the movement root.
#pragma once

#include <memory>

#include "engine/scene/Object.h"
#include "engine/scene/Template.h"
#include "game/frame/composition/CompositeRoot.h"

namespace vg {

class IInput;
class MovementRoot;
class ModelRotation;
class Joystick;
class MobileInteractiveArea;
class ButtonTrackingArea;

class CursorPresenter;

class MainMenuRoot final : public CompositeRoot {
public:
    static constexpr float StepChangeDistanceCamera = 0.5f;

    struct Parts {
        MovementRoot* movementRoot = nullptr;
        ModelRotation* modelRotation = nullptr;  // optional
        // Turns the player on the skins screen; optional.
        ModelRotation* customizationModelRotation = nullptr;
        GameObject* portalSpawnPosition = nullptr;
        // Its root carries a PortialContainer.
        TemplatePtr portalContainer;
        GameObject* modesPanel = nullptr;
        GameObject* bedWarsTargetMode = nullptr;
        GameObject* sandboxTargetMode = nullptr;
        GameObject* onlyUpTargetMode = nullptr;
        GameObject* obbyTargetMode = nullptr;
        GameObject* mobileUi = nullptr;
        Joystick* movementJoystick = nullptr;
        MobileInteractiveArea* mobileInteractiveArea = nullptr;
        ButtonTrackingArea* jump = nullptr;
        // False: keyboard and mouse, the touch canvas hidden.
        bool mobile = true;
        // Handed the movement router before the portals are made; optional.
        CursorPresenter* cursorPresenter = nullptr;
    };
    // Scene data.
    void Setup(Parts parts);

    void Compose() override;
    IInput* Input() const { return _input.get(); }
    // The container made from the template, once composed.
    GameObject* Portals() const { return _portals.Get(); }

    MainMenuRoot();
    ~MainMenuRoot() override;

private:
    Ref<MovementRoot> _movementRoot;
    Ref<ModelRotation> _modelRotation, _customizationModelRotation;
    Ref<GameObject> _portalSpawnPosition;
    TemplatePtr _portalContainer;
    Ref<GameObject> _modesPanel;
    Ref<GameObject> _bedWarsTargetMode, _sandboxTargetMode, _onlyUpTargetMode, _obbyTargetMode;
    Ref<GameObject> _mobileUi;
    Ref<Joystick> _movementJoystick;
    Ref<MobileInteractiveArea> _mobileInteractiveArea;
    Ref<ButtonTrackingArea> _jump;
    bool _mobile = true;
    Ref<CursorPresenter> _cursorPresenter;
    std::unique_ptr<IInput> _input;
    Ref<GameObject> _portals;
};

}  // namespace vg
