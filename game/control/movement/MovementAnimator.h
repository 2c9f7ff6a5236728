// Mirrors a character's speed and ground contact into its animator ("Speed", "Grounded"), easing
// speed changes over a short transition.
#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "game/control/movement/ICharacterMovementAnimation.h"
#include "game/control/movement/IDisplacementObject.h"

namespace vg {

class Animator;
class Sprint;
class Move;
class Jump;

class MovementAnimator final : public Behaviour, public ICharacterMovementAnimation {
public:
    static constexpr const char* Grounded = "Grounded";
    static constexpr const char* Speed = "Speed";

    void Setup(Animator& animator, Sprint& sprint, Move& move, Jump& jump,
               float speedTransitionDuration = 0.1f);

    // For a body that reports its own speed and ground contact (a BedWars bot's movement).
    void Setup(Animator& animator, float speedTransitionDuration = 0.1f);

    void ChangeSpeed(float normalizedSpeed) override;
    void ChangeGrounded(bool value) override;
    float LastTargetSpeed() const { return _lastTargetSpeed; }

    void Update() override;

private:
    Routine SmoothSpeed(float target, float duration);

    Ref<Animator> _animator;
    Ref<Sprint> _sprint;
    Ref<Move> _move;
    Ref<Jump> _jump;
    float _speedTransitionDuration = 0.1f;
    float _lastTargetSpeed = 0;
};

}  // namespace vg
