// Plays the combat moves on a character's animation controller and, when given, on the controller
// of the first-person hands: a swing on the arm layer that fades out after it, a shot, and the
// arms held up while aiming.
#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "game/combat/views/ICombatAnimation.h"

namespace vg {

class Animator;

class CombatAnimator final : public Behaviour, public ICombatAnimation {
public:
    static constexpr const char* Zooming = "Zooming";
    static constexpr const char* Shooting = "Shoot";
    static constexpr const char* Attack = "Hit";
    static constexpr int HandsLayerIndex = 1;
    static constexpr const char* EmptyState = "Empty";
    static constexpr const char* IdleState = "Idle";

    // Scene data. The character's controller gets its arm layer if it has none; root is the object
    // whose being switched off stops attacks from showing; hitDuration is finite and not negative.
    void Setup(Animator& animator, Animator* handAnimator, GameObject& root, float hitDuration,
               float speedTransitionDuration = 0.1f);

    void Hit() override;
    void Shoot() override;
    void EnableZoom() override;
    void DisableZoom() override;

    bool Attacking() const { return _attacking; }

private:
    Routine AttackRoutine();

    Ref<Animator> _animator;
    Ref<Animator> _handAnimator;
    Ref<GameObject> _root;
    float _hitDuration = 0.3f;
    float _speedTransitionDuration = 0.1f;
    bool _attacking = false;
};

}  // namespace vg
