/*
 * Runs one frame of the player's combat: it finds what the hand holds, sets the buttons, lets a
 * gun fire and zoom, then hands a sword to the derived class. UseSword decides whether a swing
 * happened, PlaySwing shows it, and KillCallback goes along with each shot. The field of view read
 * at construction is the base value for zooming, and a flag records whether it has been narrowed.
 */
#include "game/combat/teams/CombatRouterBase.h"

#include "engine/render/Camera.h"
#include "game/combat/life/ICombatCharacter.h"
#include "game/combat/views/ICombatAnimation.h"
#include "game/combat/weapons/Gun.h"
#include "game/combat/weapons/IMagazine.h"
#include "game/combat/weapons/ItemInHand.h"
#include "game/combat/weapons/Sword.h"
#include "game/control/camera/ICameraMovement.h"
#include "game/control/input/IInput.h"
#include "game/items/IItem.h"

namespace vg {

namespace {

GameObject* CameraObject(ICameraMovement& cameraMovement) {
    Camera* camera = cameraMovement.CameraMain();
    return camera ? &camera->gameObject() : nullptr;
}

}  // namespace

CombatRouterBase::CombatRouterBase(IInput& input, IMagazine& magazine, ICombatCharacter& character,
                                   Hand& hand, ICameraMovement& cameraMovement, GameObject* zoomButton,
                                   GameObject* attackButton, ICombatAnimation& combatAnimation,
                                   ISoundSource& swingSoundSource)
    : _input(input),
      _magazine(magazine),
      _character(character),
      _hand(hand),
      _cameraMovement(cameraMovement),
      _zoomButton(zoomButton),
      _attackButton(attackButton),
      _combatAnimation(combatAnimation),
      _swingSoundSource(swingSoundSource),
      _look(CameraObject(cameraMovement)) {
    // The cast drops a fraction, so 60.5 becomes 60; without a camera the member's default of 60
    // stays.
    if (Camera* camera = cameraMovement.CameraMain())
        _defaultZoom = static_cast<int>(camera->FieldOfView());
}

void CombatRouterBase::Update(float) {
    // While disabled nothing below runs, so the buttons, zoom and field of view stay as the last
    // active frame left them.
    if (!_enabled)
        return;
    Gun* gun = nullptr;
    Sword* sword = nullptr;
    bool holdsGun = ItemInHandIs<IRangedWeapon>(_hand, gun);
    bool holdsSword = ItemInHandIs<ISword>(_hand, sword);
    if (GameObject* attack = _attackButton.Get())
        attack->SetActive(holdsGun || holdsSword);

    if (holdsGun) {
        if (GameObject* zoom = _zoomButton.Get())
            zoom->SetActive(true);
        if (UseGun(*gun))
            _combatAnimation.Shoot();
        if (UpdateZoom())
            _look.Execute(gun->transform());
    } else {
        if (GameObject* zoom = _zoomButton.Get())
            zoom->SetActive(false);
        // Nothing to aim with: the view widens again, the offset and the aiming pose wait for a gun.
        RestoreFieldOfView();
    }

    if (holdsSword && UseSword(*sword))
        PlaySwing();
}

bool CombatRouterBase::UseGun(Gun& gun) {
    // Done before CanShot is asked, so a gun new to the hand already has its magazine and owner by
    // then.
    if (!gun.Initialized())
        gun.Initialize(_magazine, &_character);
    // The command is read first: on touch a click without ammunition is used up.
    if (!_input.Attack() || !gun.CanShot())
        return false;
    gun.Shot(KillCallback());
    return true;
}

bool CombatRouterBase::UpdateZoom() {
    bool zoom = _input.Zoom();
    if (zoom) {
        _cameraMovement.ChangeHorizontalOffset(ZoomHorizontalOffset);
        // With a base value of 60 this asks for 60 - 15 = 45, again on each frame the zoom command
        // holds.
        _cameraMovement.ChangeFieldOfView(_defaultZoom - ZoomFieldOfView);
        _fieldOfViewNarrowed = true;
        _combatAnimation.EnableZoom();
    } else {
        _combatAnimation.DisableZoom();
        _cameraMovement.ResetOffset();
        RestoreFieldOfView();
    }
    _zooming = zoom;
    return zoom;
}

void CombatRouterBase::RestoreFieldOfView() {
    // The flag lets one reset through per narrowing; the frames after it leave the field of view
    // alone.
    if (!_fieldOfViewNarrowed)
        return;
    _fieldOfViewNarrowed = false;
    _cameraMovement.ChangeFieldOfView(_defaultZoom);
}

}  // namespace vg
