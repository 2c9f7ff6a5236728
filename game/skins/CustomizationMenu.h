// The skins screen over the hub: a button per skin list, the customization camera gliding to that
// part of the character, and the player's camera, movement and physics off while it is open.
#pragma once

#include <vector>

#include "engine/anim/Tween.h"
#include "engine/core/Subscription.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "game/menu/ICustomizationMenu.h"

namespace vg {

class Camera;
class Rigidbody;
class SkinButton;
class SkinSelect;

class CustomizationMenu final : public Behaviour, public ICustomizationMenu {
public:
    struct Parts {
        float cameraAnimationDuration = 0.6f;
        SkinSelect* skinSelect = nullptr;
        // The first is selected on opening.
        std::vector<SkinButton*> skinButtons;
        Camera* cameraCustomization = nullptr;
        Camera* cameraMain = nullptr;
        GameObject* panelRotateModel = nullptr;
        GameObject* movementRoot = nullptr;
        Rigidbody* rigidbody = nullptr;
    };
    // Scene data; the duration must be finite and 0 or more ("cameraAnimationDuration").
    void Setup(Parts parts);

    void Show() override;
    void Hide() override;
    bool Open() const { return _open; }

private:
    void OnSkinButtonClicked(SkinButton& button);

    float _cameraAnimationDuration = 0.6f;
    Ref<SkinSelect> _skinSelect;
    std::vector<Ref<SkinButton>> _skinButtons;
    std::vector<Subscription> _listeners;
    Ref<Camera> _cameraCustomization, _cameraMain;
    Ref<GameObject> _panelRotateModel, _movementRoot;
    Ref<Rigidbody> _rigidbody;
    TweenPtr _moveTween, _rotateTween;
    bool _open = false;
};

}  // namespace vg
