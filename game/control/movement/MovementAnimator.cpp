/*
 * Drives the animator's two parameters, either by polling move, sprint and jump in Update or
 * through direct calls to ChangeSpeed and ChangeGrounded. Ground contact is written at once, while
 * a new speed starts a coroutine that writes intermediate values frame by frame. After the shorter
 * Setup alone the three movement references stay empty, so Update leaves the parameters to the
 * outside caller.
 */
#include "game/control/movement/MovementAnimator.h"

#include <cmath>

#include "engine/anim/Animator.h"
#include "engine/core/Mathf.h"
#include "engine/scene/Scene.h"
#include "engine/time/Time.h"
#include "game/control/movement/Jump.h"
#include "game/control/movement/Move.h"
#include "game/control/movement/Sprint.h"

namespace vg {

void MovementAnimator::Setup(Animator& animator, Sprint& sprint, Move& move, Jump& jump,
                             float speedTransitionDuration) {
    _animator = Ref<Animator>(&animator);
    _sprint = Ref<Sprint>(&sprint);
    _move = Ref<Move>(&move);
    _jump = Ref<Jump>(&jump);
    _speedTransitionDuration = speedTransitionDuration;
}

void MovementAnimator::Setup(Animator& animator, float speedTransitionDuration) {
    _animator = Ref<Animator>(&animator);
    _speedTransitionDuration = speedTransitionDuration;
}

void MovementAnimator::Update() {
    Sprint* sprint = _sprint.Get();
    Move* move = _move.Get();
    Jump* jump = _jump.Get();
    if (!sprint || !move || !jump)
        return;
    float normalizedSpeed = !move->Moving() ? 0.0f : sprint->Active() ? 1.0f : 0.5f;
    ChangeSpeed(normalizedSpeed);
    ChangeGrounded(jump->Grounded());
}

void MovementAnimator::ChangeSpeed(float normalizedSpeed) {
    // Compares with the last target, so repeating the same speed every frame lets a running ease
    // finish.
    if (std::fabs(normalizedSpeed - _lastTargetSpeed) < 0.01f)
        return;
    // The smoothing is this component's only routine.
    StopAllCoroutines();
    StartCoroutine(SmoothSpeed(normalizedSpeed, _speedTransitionDuration));
}

void MovementAnimator::ChangeGrounded(bool value) {
    if (Animator* animator = _animator.Get())
        animator->SetBool(Grounded, value);
}

Routine MovementAnimator::SmoothSpeed(float target, float duration) {
    // Eases from the previous target, not from the parameter's current value.
    float from = _lastTargetSpeed;
    // Stored at the start of the ease, so ChangeSpeed compares against where the value is heading.
    _lastTargetSpeed = target;
    float elapsed = 0;
    // Going from 0 to 0.5 over 0.1 s, 0.04 s elapsed writes 0.2. A zero duration skips the loop
    // and the final write sets the target directly.
    while (elapsed < duration) {
        elapsed += scene().Context().time->DeltaTime();
        if (Animator* animator = _animator.Get())
            animator->SetFloat(Speed, from + Mathf::Clamp01(elapsed / duration) * (target - from));
        co_await NextFrame{};
    }
    if (Animator* animator = _animator.Get())
        animator->SetFloat(Speed, target);
}

}  // namespace vg
