/*
 * Holds a character's health and switches between its living object and its death view. Hit
 * applies damage, feedback and push, and on death turns the root off and shows the death view at
 * the same pose. Revive undoes that with new health, and Move places the character. Setup creates
 * the health, so it must come before the first Hit; the views, sound and body may be missing.
 */
#include "game/combat/life/CombatCharacter.h"

#include "engine/core/Errors.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "game/combat/views/DeathView.h"
#include "game/combat/views/HitView.h"
#include "game/frame/audio/SoundSource.h"

namespace vg {

void CombatCharacter::Setup(Parts parts) {
    _maxHealth = parts.maxHealth;
    _healthView = parts.healthView;
    _deathView = parts.deathView;
    _hitView = parts.hitView;
    _deathSkinTemplate = std::move(parts.deathSkinTemplate);
    _rigidbody = parts.rigidbody;
    _root = parts.root;
    _modelRoot = parts.modelRoot ? &parts.modelRoot->gameObject() : nullptr;
    _hitSoundSource = parts.hitSoundSource;

    _health = std::make_unique<Health>(_maxHealth);
    RenderHealth();
    // Uses the member because the template was moved out of parts above.
    if (DeathView* deathView = _deathView.Get())
        deathView->Initialize(_deathSkinTemplate);
}

// May come before Setup: nothing is drawn until health exists, and Setup then replaces this view
// with its own. Null detaches the view.
void CombatCharacter::SetHealthView(IHealthView* healthView) {
    _healthView = healthView;
    RenderHealth();
}

void CombatCharacter::RenderHealth() {
    if (_healthView && _health)
        _health->Visualize(*_healthView);
}

void CombatCharacter::Hit(int damage, Vector3 pushForce) {
    if (!_health)
        throw InvalidOperationException("Need initialize");
    // A dead character's colliders are off, so nothing should reach it; a stray hit changes nothing.
    if (!_health->Alive())
        return;
    _health->TakeDamage(damage);
    if (SoundSource* sound = _hitSoundSource.Get())
        sound->Play();
    RenderHealth();
    if (Rigidbody* body = _rigidbody.Get())
        body->AddForce(pushForce, ForceMode::VelocityChange);
    if (HitView* hitView = _hitView.Get())
        hitView->Execute();
    // What follows runs once per death, since later hits return at the top.
    if (_health->Alive())
        return;
    if (GameObject* root = _root.Get())
        root->SetActive(false);
    if (DeathView* deathView = _deathView.Get()) {
        // The model's pose is preferred, then the root's; with neither, no death view is shown.
        Transform* pose = _modelRoot ? &_modelRoot->transform() : (_root ? &_root->transform() : nullptr);
        if (pose)
            deathView->Render(pose->Position(), pose->Rotation());
    }
}

void CombatCharacter::Move(Vector3 position) {
    // Clears leftover speed, such as the push of the last hit, so it does not carry over to the
    // new place.
    if (Rigidbody* body = _rigidbody.Get())
        body->SetVelocity(Vector3(0, 0, 0));
    if (GameObject* root = _root.Get())
        root->transform().SetPosition(position);
}

void CombatCharacter::Revive() {
    // Throws for a living character, so callers must check Alive first.
    if (Alive())
        throw InvalidOperationException("Character is Alive!");
    // A new Health restores the full maximum, and is drawn before the root is turned back on.
    _health = std::make_unique<Health>(_maxHealth);
    RenderHealth();
    if (GameObject* root = _root.Get())
        root->SetActive(true);
    if (DeathView* deathView = _deathView.Get())
        deathView->Disable();
}

void CombatCharacter::Destroy() {
    // Hides any death view still showing before the character's own object is destroyed.
    if (DeathView* deathView = _deathView.Get())
        deathView->Disable();
    scene().Destroy(&gameObject());
}

}  // namespace vg
