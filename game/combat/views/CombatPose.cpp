/*
 * Poses the arm and the hand anchors each frame from the triggers, flag and layer weight that
 * CombatAnimator sets. Triggers reset progress values that run from 0 to 1, and the angles are
 * computed from those values. Rest poses are stored at Setup and each pose is built on them, so
 * offsets do not add up over frames.
 */
#include "game/combat/views/CombatPose.h"

#include <cmath>

#include "engine/anim/Animator.h"
#include "engine/core/Mathf.h"
#include "engine/scene/Scene.h"
#include "engine/time/Time.h"
#include "game/combat/views/CombatAnimator.h"

namespace vg {

void CombatPose::Setup(Animator& animator, Transform& rightArm, Transform* heldAnchor, Animator* handAnimator,
                       Transform* handAnchor) {
    _animator = Ref<Animator>(&animator);
    _rightArm = TransformRef(rightArm);
    _heldAnchor = TransformRef(heldAnchor);
    // Setup must run while the anchors are at rest, since Update later overwrites their rotation.
    if (heldAnchor)
        _heldRest = heldAnchor->LocalRotation();
    _handAnimator = Ref<Animator>(handAnimator);
    _handAnchor = TransformRef(handAnchor);
    if (handAnchor) {
        _anchorRest = handAnchor->LocalRotation();
        _anchorRestPosition = handAnchor->LocalPosition();
    }
}

void CombatPose::Update() {
    Animator* animator = _animator.Get();
    if (!animator)
        return;
    float dt = scene().Context().time->DeltaTime();
    if (animator->ConsumeTrigger(CombatAnimator::Attack))
        _swing = 0;
    if (animator->ConsumeTrigger(CombatAnimator::Shooting))
        _recoil = 0;
    // Advancing after the reset means a new swing already shows in its first frame: 0.03 s gives
    // 0.1. The cap at 1 marks it as finished.
    _swing = std::fmin(1.0f, _swing + dt / SwingDuration);
    _recoil = std::fmin(1.0f, _recoil + dt / RecoilDuration);

    // Arm pitch: negative raises the arm forward; the swing comes down from over the head.
    float weight = animator->LayerCount() > CombatAnimator::HandsLayerIndex
                       ? animator->GetLayerWeight(CombatAnimator::HandsLayerIndex)
                       : 0.0f;
    float pitch = 0;
    bool zooming = animator->GetBool(CombatAnimator::Zooming);
    // At 6 per second, the full move into or out of aim takes a sixth of a second.
    _aim = Mathf::MoveTowards(_aim, zooming ? 1.0f : 0.0f, dt * AimSpeed);
    // Aiming wins over a swing, and a swing over a shot. A shot while aiming starts at -110
    // degrees and settles at -90; a swing at its midpoint is at -90.
    if (zooming)
        pitch = -90 - 20 * (1 - _recoil);
    else if (_swing < 1)
        pitch = Mathf::Lerp(-160.0f, -20.0f, _swing);
    else if (_recoil < 1)
        pitch = -70 - 20 * (1 - _recoil);
    // When nothing is playing the arm is not written at all, which leaves it to whatever else
    // poses it.
    bool posed = weight > 0 || _swing < 1 || _recoil < 1;
    if (Transform* arm = _rightArm.Get(); arm && posed)
        arm->SetLocalRotation(Quaternion::Euler(pitch, 0, 0));
    // A raised arm would tip the weapon up with it: the hand turns it back to the body's forward.
    if (Transform* held = _heldAnchor.Get())
        held->SetLocalRotation(posed && _swing >= 1 ? _heldRest * Quaternion::Euler(-pitch, 0, 0)
                                                    : _heldRest);

    Animator* hands = _handAnimator.Get();
    if (hands && hands->ConsumeTrigger(CombatAnimator::Attack))
        _handSwing = 0;
    _handSwing = std::fmin(1.0f, _handSwing + dt / SwingDuration);
    if (Transform* anchor = _handAnchor.Get()) {
        // Up and over, then down through the middle of the view; a short kick on a shot.
        float arc = std::sin(_handSwing * 3.14159265f);
        // Halfway through the swing the pitch is 5 degrees and the sideways turn is at its full
        // -25.
        float handPitch = _handSwing < 1 ? Mathf::Lerp(-50.0f, 60.0f, _handSwing) : 0.0f;
        handPitch -= 15 * (1 - _recoil);
        anchor->SetLocalRotation(_anchorRest * Quaternion::Euler(handPitch, -25 * arc, 0));
        anchor->SetLocalPosition(_anchorRestPosition + AimShift * _aim);
    }
}

}  // namespace vg
