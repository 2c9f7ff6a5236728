// Poses a box-limbed character from its animator's "Speed" and "Grounded": idle breathing, a walk
// and a run swing of arms and legs, and arms up with legs tucked in the air.
#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"

namespace vg {

class Animator;

class CharacterPose final : public Behaviour {
public:
    struct Limbs {
        Transform* leftArm = nullptr;
        Transform* rightArm = nullptr;
        Transform* leftLeg = nullptr;
        Transform* rightLeg = nullptr;
        Transform* body = nullptr;
    };
    void Setup(Animator& animator, Limbs limbs);

    // The swing angle of the legs this frame, in degrees (for tests and the hand).
    float LegSwing() const { return _legSwing; }

    void Update() override;

private:
    Ref<Animator> _animator;
    TransformRef _leftArm, _rightArm, _leftLeg, _rightLeg, _body;
    float _phase = 0;
    float _legSwing = 0;
    float _air = 0;
};

}  // namespace vg
