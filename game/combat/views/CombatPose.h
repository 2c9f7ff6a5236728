// Shows the combat animation on a box-limbed character: the right arm swings down on "Hit", kicks
// on "Shoot" and points forward while "Zooming"; the first-person hand anchor swings with its own
// controller's "Hit". Added after the walking pose, it runs after it and overrides the arm it moves.
#pragma once

#include "engine/core/Quaternion.h"
#include "engine/core/Vector.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"

namespace vg {

class Animator;

class CombatPose final : public Behaviour {
public:
    static constexpr float SwingDuration = 0.3f;
    static constexpr float RecoilDuration = 0.15f;
    // Where the first-person hands move while aiming, from their rest, and how fast (per second).
    static constexpr Vector3 AimShift{-0.2f, 0.07f, 0.1f};
    static constexpr float AimSpeed = 6;

    // heldAnchor: the third-person hand node under the arm, kept level while the arm is raised.
    // handAnimator and handAnchor are optional (no first-person hands).
    void Setup(Animator& animator, Transform& rightArm, Transform* heldAnchor, Animator* handAnimator,
               Transform* handAnchor);

    // 0..1 through the current swing, 1 when none runs (for tests).
    float SwingProgress() const { return _swing; }

    void Update() override;

private:
    Ref<Animator> _animator;
    Ref<Animator> _handAnimator;
    TransformRef _rightArm, _heldAnchor, _handAnchor;
    Quaternion _heldRest, _anchorRest;
    Vector3 _anchorRestPosition;
    float _aim = 0;
    float _swing = 1;
    float _handSwing = 1;
    float _recoil = 1;
};

}  // namespace vg
