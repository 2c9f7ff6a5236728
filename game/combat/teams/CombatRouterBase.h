// What both of the player's combat routers do every frame: show the attack and zoom buttons for a
// weapon in hand, fire and aim a gun, zoom the camera while the zoom command holds, swing a sword.
// The modes differ in how a sword swing and a kill are counted.
#pragma once

#include <functional>

#include "engine/scene/GameObject.h"
#include "game/combat/teams/ICombatRouter.h"
#include "game/frame/components/LookAtDirectionalCamera.h"

namespace vg {

class Gun;
class Hand;
class ICameraMovement;
class ICombatAnimation;
class ICombatCharacter;
class IInput;
class IMagazine;
class ISoundSource;
class Sword;

class CombatRouterBase : public ICombatRouter {
public:
    static constexpr float ZoomHorizontalOffset = 1;
    static constexpr int ZoomFieldOfView = 15;

    void Update(float deltaTime) override;
    void SetActive(bool value) { _enabled = value; }
    bool Zooming() const { return _zooming; }

protected:
    // The buttons may be null.
    CombatRouterBase(IInput& input, IMagazine& magazine, ICombatCharacter& character, Hand& hand,
                     ICameraMovement& cameraMovement, GameObject* zoomButton, GameObject* attackButton,
                     ICombatAnimation& combatAnimation, ISoundSource& swingSoundSource);

    // Whether the attack was pressed with the sword in hand (the swing plays even while cooling).
    virtual bool UseSword(Sword& sword) = 0;
    virtual void PlaySwing() = 0;
    // Called when a bullet of the player kills; may be empty.
    virtual std::function<void()> KillCallback() { return {}; }

    IInput& _input;
    IMagazine& _magazine;
    ICombatCharacter& _character;
    Hand& _hand;
    ICameraMovement& _cameraMovement;
    Ref<GameObject> _zoomButton;
    Ref<GameObject> _attackButton;
    ICombatAnimation& _combatAnimation;
    ISoundSource& _swingSoundSource;
    int _defaultZoom = 60;
    LookAtDirectionalCamera _look;
    bool _enabled = true;
    bool _zooming = false;

private:
    bool UseGun(Gun& gun);
    bool UpdateZoom();
    void RestoreFieldOfView();

    bool _fieldOfViewNarrowed = false;
};

}  // namespace vg
