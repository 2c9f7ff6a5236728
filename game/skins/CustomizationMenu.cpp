/*
 * Opens and closes the skins screen and moves its camera between parts of the character. Show
 * subscribes to the skin buttons and then selects the first one through the same handler a click
 * uses. That handler swaps the skin list, takes over from the player's camera, movement and
 * physics, and starts the glide. Hide undoes all of this, and works from whatever state the screen
 * is in.
 */
#include "game/skins/CustomizationMenu.h"

#include <cmath>

#include "engine/core/Errors.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Camera.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Transform.h"
#include "game/skins/SkinButton.h"
#include "game/skins/SkinList.h"
#include "game/skins/SkinSelect.h"

namespace vg {

namespace {

// Brings an angle into one positive turn: 725 becomes 5, and -30 becomes 330.
float Wrap360(float degrees) {
    float d = std::fmod(degrees, 360.0f);
    return d < 0 ? d + 360.0f : d;
}

template <typename T>
void SetActive(const Ref<T>& component, bool active) {
    if (component)
        component->gameObject().SetActive(active);
}

void SetActive(const Ref<GameObject>& object, bool active) {
    if (object)
        object->SetActive(active);
}

// A camera glide that is still running ends at its target at once.
void Finish(TweenPtr& tween) {
    if (tween && tween->Active())
        tween->Advance(1e9f);
    tween.reset();
}

}  // namespace

void CustomizationMenu::Setup(Parts parts) {
    // All checks come before the first assignment, so a throw leaves the earlier setup as it was.
    if (!std::isfinite(parts.cameraAnimationDuration) || parts.cameraAnimationDuration < 0)
        throw ArgumentOutOfRangeException("cameraAnimationDuration");
    if (!parts.skinSelect || !parts.cameraCustomization || !parts.cameraMain)
        throw NullReferenceException("customizationMenu");
    _cameraAnimationDuration = parts.cameraAnimationDuration;
    _skinSelect = Ref<SkinSelect>(parts.skinSelect);
    _skinButtons.clear();
    for (SkinButton* button : parts.skinButtons)
        _skinButtons.emplace_back(button);
    _cameraCustomization = Ref<Camera>(parts.cameraCustomization);
    _cameraMain = Ref<Camera>(parts.cameraMain);
    _panelRotateModel = Ref<GameObject>(parts.panelRotateModel);
    _movementRoot = Ref<GameObject>(parts.movementRoot);
    _rigidbody = Ref<Rigidbody>(parts.rigidbody);
}

void CustomizationMenu::Show() {
    if (_open)
        return;
    // Set before the first selection; a repeated Show returns above and neither subscribes again
    // nor changes the selected part.
    _open = true;
    _listeners.clear();
    for (Ref<SkinButton>& button : _skinButtons) {
        if (!button)
            continue;
        _listeners.push_back(button->Clicked().Scoped([this](SkinButton* b) { OnSkinButtonClicked(*b); }));
        button->Show();
    }
    // This call is what switches the cameras, so with no first button the screen opens with the
    // player's camera still on.
    if (!_skinButtons.empty() && _skinButtons.front())
        OnSkinButtonClicked(*_skinButtons.front());
}

// Does not test _open, so it can also be used to force the closed state.
void CustomizationMenu::Hide() {
    _listeners.clear();
    for (Ref<SkinButton>& button : _skinButtons)
        if (button)
            button->Hide();
    if (_skinSelect)
        _skinSelect->Hide();
    // The glides end before the cameras are switched, so none keeps moving the customization
    // camera after closing.
    Finish(_moveTween);
    Finish(_rotateTween);
    SetActive(_cameraCustomization, false);
    SetActive(_panelRotateModel, false);
    SetActive(_cameraMain, true);
    SetActive(_movementRoot, true);
    // The body becomes non-kinematic here whatever it was before the screen opened.
    if (_rigidbody)
        _rigidbody->SetIsKinematic(false);
    _open = false;
}

void CustomizationMenu::OnSkinButtonClicked(SkinButton& button) {
    // Leaves before anything changes, so a button without a list or camera point keeps the current
    // selection.
    if (!_skinSelect || !_cameraCustomization || !button.TargetSkinList() || !button.CameraTargetPoint())
        return;
    if (_skinSelect->Showed())
        _skinSelect->Hide();
    // Clear every button first, then mark the clicked one, so just one looks selected.
    for (Ref<SkinButton>& b : _skinButtons)
        if (b)
            b->RenderUnselect();
    button.RenderSelect();
    _skinSelect->Show(*button.TargetSkinList());

    Transform& camera = _cameraCustomization->transform();
    // The player's camera is active only on the first selection after opening, and the glide then
    // starts from its view. Later selections start from the customization camera's own place. This
    // must run before the player's camera is switched off below.
    if (_cameraMain && _cameraMain->gameObject().ActiveSelf()) {
        camera.SetPosition(_cameraMain->transform().Position());
        camera.SetRotation(_cameraMain->transform().Rotation());
    }
    SetActive(_cameraCustomization, true);
    SetActive(_panelRotateModel, true);
    SetActive(_cameraMain, false);
    SetActive(_movementRoot, false);
    if (_rigidbody)
        _rigidbody->SetIsKinematic(true);

    // Two glides must not drive one camera, so an unfinished one jumps to its end and the new one
    // starts from there.
    Finish(_moveTween);
    Finish(_rotateTween);
    TweenRunner* tweens = scene().Context().tweens;
    Transform& target = *button.CameraTargetPoint();
    const Vector3 e = target.EulerAngles();
    const Quaternion rotation = Quaternion::Euler(Vector3(Wrap360(e.x), Wrap360(e.y), Wrap360(e.z)));
    // With no tween runner or a duration of 0 the camera is placed at once.
    if (tweens && _cameraAnimationDuration > 0) {
        _moveTween = tweens->MovePosition(camera, target.Position(), _cameraAnimationDuration);
        // Slerp: the rotation takes the shortest way.
        _rotateTween = tweens->Rotate(camera, rotation, _cameraAnimationDuration);
    } else {
        camera.SetPosition(target.Position());
        camera.SetRotation(rotation);
    }
}

}  // namespace vg
