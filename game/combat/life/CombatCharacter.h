// Anything that can be hurt in a scene (the player, every bot): its health, the reaction to a hit,
// death (the living body switched off, a death model left in its place) and revival.
#pragma once

#include <memory>

#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "engine/scene/Template.h"
#include "game/combat/life/Health.h"
#include "game/combat/life/ICombatCharacter.h"

namespace vg {

class DeathView;
class HitView;
class IHealthView;
class Rigidbody;
class SoundSource;
class Transform;

class CombatCharacter final : public Behaviour, public ICombatCharacter {
public:
    struct Parts {
        int maxHealth = 100;
        IHealthView* healthView = nullptr;  // optional; must outlive the character
        DeathView* deathView = nullptr;
        HitView* hitView = nullptr;
        TemplatePtr deathSkinTemplate;
        Rigidbody* rigidbody = nullptr;
        // The living character (body, model, colliders), switched off at death.
        GameObject* root = nullptr;
        // The node whose pose the death model takes.
        Transform* modelRoot = nullptr;
        SoundSource* hitSoundSource = nullptr;
    };

    // The character is made here: full health, the health view drawn, the death view given its model.
    void Setup(Parts parts);

    bool Alive() const override { return _health && _health->Alive(); }
    void Hit(int damage, Vector3 pushForce) override;
    void Move(Vector3 position) override;
    void Revive() override;
    void Destroy() override;

    // A view made after the character (the screen's bar) is drawn at once; null stops drawing.
    void SetHealthView(IHealthView* healthView);

    int CurrentHealth() const { return _health ? _health->CurrentHealth() : 0; }
    int MaxHealth() const { return _maxHealth; }
    GameObject* Root() const { return _root.Get(); }

private:
    void RenderHealth();

    int _maxHealth = 0;
    IHealthView* _healthView = nullptr;
    Ref<DeathView> _deathView;
    Ref<HitView> _hitView;
    TemplatePtr _deathSkinTemplate;
    Ref<Rigidbody> _rigidbody;
    Ref<GameObject> _root;
    Ref<GameObject> _modelRoot;
    Ref<SoundSource> _hitSoundSource;
    std::unique_ptr<Health> _health;
};

}  // namespace vg
