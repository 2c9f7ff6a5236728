/*
 * Turns combat moves into animator triggers and flags, and raises or lowers the weight of the
 * hands layer around them. A hit runs as a coroutine that holds the layer up, then fades it out.
 * Aiming changes the same weight, so _attacking tells DisableZoom whether a swing still needs the
 * layer.
 */
#include "game/combat/views/CombatAnimator.h"

#include <cmath>

#include "engine/anim/Animator.h"
#include "engine/core/Errors.h"
#include "engine/core/Mathf.h"
#include "engine/scene/Scene.h"
#include "engine/time/Time.h"

namespace vg {

void CombatAnimator::Setup(Animator& animator, Animator* handAnimator, GameObject& root, float hitDuration,
                           float speedTransitionDuration) {
    if (!std::isfinite(hitDuration) || hitDuration < 0)
        throw ArgumentOutOfRangeException("hitDuration");
    if (!std::isfinite(speedTransitionDuration) || speedTransitionDuration < 0)
        throw ArgumentOutOfRangeException("speedTransitionDuration");
    _animator = Ref<Animator>(&animator);
    _handAnimator = Ref<Animator>(handAnimator);
    _root = Ref<GameObject>(&root);
    _hitDuration = hitDuration;
    _speedTransitionDuration = speedTransitionDuration;
    if (animator.LayerCount() == 0)
        animator.AddLayer("Base Layer", "Idle");
    // Adds layers until index 1 exists, so a controller that already has two layers is left as it
    // is.
    while (animator.LayerCount() <= HandsLayerIndex)
        animator.AddLayer("Hands", EmptyState, 0);
}

void CombatAnimator::Hit() {
    GameObject* root = _root.Get();
    if (!root || !root->ActiveInHierarchy())
        return;
    // A new hit drops the running swing first, or the older routine would go on lowering the
    // weight and clear _attacking under the new one.
    StopAllCoroutines();
    _attacking = false;
    StartCoroutine(AttackRoutine());
}

Routine CombatAnimator::AttackRoutine() {
    _attacking = true;
    if (Animator* animator = _animator.Get()) {
        animator->Play(EmptyState, HandsLayerIndex);
        animator->SetLayerWeight(HandsLayerIndex, 1);
        animator->SetTrigger(Attack);
    }
    if (Animator* hands = _handAnimator.Get()) {
        hands->Play(IdleState);
        hands->SetTrigger(Attack);
    }
    co_await WaitForSeconds{_hitDuration};
    float elapsed = 0;
    // With a 0.1 s transition and 0.05 s frames the weights are 1, then 0.5, then the 0 written
    // after the loop. A transition of 0 skips the loop, so nothing is divided by zero.
    while (elapsed < _speedTransitionDuration) {
        if (Animator* animator = _animator.Get())
            animator->SetLayerWeight(HandsLayerIndex, 1 - Mathf::Clamp01(elapsed / _speedTransitionDuration));
        elapsed += scene().Context().time->DeltaTime();
        co_await NextFrame{};
    }
    if (Animator* animator = _animator.Get())
        animator->SetLayerWeight(HandsLayerIndex, 0);
    _attacking = false;
}

void CombatAnimator::Shoot() {
    if (Animator* animator = _animator.Get())
        animator->SetTrigger(Shooting);
}

void CombatAnimator::EnableZoom() {
    if (Animator* animator = _animator.Get()) {
        animator->SetLayerWeight(HandsLayerIndex, 1);
        animator->SetBool(Zooming, true);
    }
}

void CombatAnimator::DisableZoom() {
    if (Animator* animator = _animator.Get()) {
        animator->SetBool(Zooming, false);
        // Mid-swing the layer stays up, because AttackRoutine will still lower it.
        animator->SetLayerWeight(HandsLayerIndex, _attacking ? 1.0f : 0.0f);
    }
}

}  // namespace vg
