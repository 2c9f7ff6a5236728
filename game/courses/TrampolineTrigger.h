// A trampoline: a trigger volume that throws a trampoline body upward once per entry.
#pragma once

#include "engine/scene/Component.h"

namespace vg {

class TrampolineTrigger final : public Behaviour {
public:
    static constexpr float DefaultJumpForce = 15;

    explicit TrampolineTrigger(float jumpForce = DefaultJumpForce);
    float CurrentJumpForce() const { return _jumpForce; }
    // A negative force is an ArgumentOutOfRangeException("value") and keeps the force.
    void ChangeJumpForce(float value);

    void OnTriggerEnter(Collider& other) override;

private:
    float _jumpForce;
};

}  // namespace vg
