/*
 * Each frame reads the animator's speed and ground flag and overwrites the limbs' local rotations.
 * _phase and _air carry over between frames, which keeps the swing and the change between ground
 * and air smooth. A missing limb is skipped, and without an animator the last pose stays.
 */
#include "game/control/movement/CharacterPose.h"

#include <cmath>

#include "engine/anim/Animator.h"
#include "engine/core/Mathf.h"
#include "engine/core/Quaternion.h"
#include "engine/scene/Scene.h"
#include "engine/time/Time.h"
#include "game/control/movement/MovementAnimator.h"

namespace vg {

void CharacterPose::Setup(Animator& animator, Limbs limbs) {
    _animator = Ref<Animator>(&animator);
    _leftArm = TransformRef(limbs.leftArm);
    _rightArm = TransformRef(limbs.rightArm);
    _leftLeg = TransformRef(limbs.leftLeg);
    _rightLeg = TransformRef(limbs.rightLeg);
    _body = TransformRef(limbs.body);
}

void CharacterPose::Update() {
    Animator* animator = _animator.Get();
    if (!animator)
        return;
    float dt = scene().Context().time->DeltaTime();
    float speed = Mathf::Clamp01(animator->GetFloat(MovementAnimator::Speed));
    bool grounded = animator->GetBool(MovementAnimator::Grounded);
    // At 6 per second the blend between ground and air takes a sixth of a second.
    _air = Mathf::MoveTowards(_air, grounded ? 0.0f : 1.0f, dt * 6);

    // Speed 0.5 is a walk, 1 a run: faster steps and a wider swing.
    constexpr float Pi = 3.14159265f;
    // Gives 1.2 cycles a second at rest, 2.4 at speed 0.5 and 3.6 at speed 1.
    float stepsPerSecond = 1.2f + 2.4f * speed;
    _phase = std::fmod(_phase + dt * stepsPerSecond * 2 * Pi, 2 * Pi);
    // The swing reaches 35 degrees at speed 0.5 and 70 at speed 1, and fades out in the air.
    float amplitude = 70.0f * speed * (1 - _air);
    float swing = std::sin(_phase) * amplitude;
    float breathe = std::sin(_phase * 0.5f) * 3.0f * (1 - speed);
    _legSwing = swing;

    float armAir = -150.0f * _air;
    float legAir = 25.0f * _air;
    // Arms swing against the leg of their own side; fully in the air they turn by -150 * 0.6 = -90
    // degrees.
    if (Transform* t = _leftArm.Get())
        t->SetLocalRotation(Quaternion::Euler(-swing + armAir * 0.6f, 0, -breathe - 8 * _air));
    if (Transform* t = _rightArm.Get())
        t->SetLocalRotation(Quaternion::Euler(swing + armAir * 0.6f, 0, breathe + 8 * _air));
    if (Transform* t = _leftLeg.Get())
        t->SetLocalRotation(Quaternion::Euler(swing - legAir, 0, 0));
    // In the air the legs part: the left goes to -25 degrees, the right to 40.
    if (Transform* t = _rightLeg.Get())
        t->SetLocalRotation(Quaternion::Euler(-swing + legAir * 1.6f, 0, 0));
    if (Transform* t = _body.Get())
        t->SetLocalRotation(Quaternion::Euler(6.0f * speed, 0, 0));
}

}  // namespace vg
