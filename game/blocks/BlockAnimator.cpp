/*
 * Plays the swing as a coroutine that Place stops and starts anew. Swing raises the hands layer to
 * full weight, waits out the hit, then lowers the weight frame by frame. Place sets _swinging, and
 * the routine clears it on reaching its end.
 */
#include "game/blocks/BlockAnimator.h"

#include <algorithm>

#include "engine/core/Errors.h"
#include "engine/scene/Scene.h"
#include "engine/time/Time.h"

namespace vg {

BlockAnimator::BlockAnimator(const Settings& settings)
    : _handAnimator(settings.handAnimator),
      _animator(settings.animator),
      _root(settings.root),
      _speedTransitionDuration(settings.speedTransitionDuration),
      _hitDuration(settings.hitDuration) {}

void BlockAnimator::Place() {
    GameObject* root = _root.Get();
    if (!root || !root->ActiveInHierarchy())
        return;
    if (!_animator)
        throw NullReferenceException("BlockAnimator needs its animator");
    // The only routine this component runs is the swing.
    StopAllCoroutines();
    _swinging = true;
    StartCoroutine(Swing());
}

float BlockAnimator::FrameTime() const {
    Time* time = scene().Context().time;
    return time ? time->DeltaTime() : 0.0f;
}

Routine BlockAnimator::Swing() {
    Animator* animator = _animator.Get();
    animator->Play("Empty", HandsLayerIndex);
    animator->SetLayerWeight(HandsLayerIndex, 1.0f);
    animator->SetTrigger(Attack);
    if (Animator* hands = _handAnimator.Get()) {
        hands->Play(Idle);
        hands->SetTrigger(Attack);
    }
    co_await WaitForSeconds{_hitDuration};

    float elapsed = 0;
    // The weight is written before time is added: with 0.1 s and frames of 0.04 s the passes write
    // about 1, 0.6 and 0.2, and the line after the loop writes the final 0. A duration of 0 skips
    // the fade.
    while (elapsed < _speedTransitionDuration) {
        float ratio = elapsed / _speedTransitionDuration;
        float weight = ratio < 0 ? 1.0f : 1.0f - std::min(ratio, 1.0f);
        if (Animator* a = _animator.Get())
            a->SetLayerWeight(HandsLayerIndex, weight);
        elapsed += FrameTime();
        co_await NextFrame{};
    }
    if (Animator* a = _animator.Get())
        a->SetLayerWeight(HandsLayerIndex, 0.0f);
    _swinging = false;
}

}  // namespace vg
