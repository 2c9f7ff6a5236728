#include "game/courses/TrampolineTrigger.h"

#include <cmath>

#include "engine/core/Errors.h"
#include "engine/physics/Collider.h"
#include "engine/scene/GameObject.h"
#include "game/courses/TrampolineTarget.h"

namespace vg {

// Starts from the default, then applies the argument through ChangeJumpForce so both share one
// check; a bad argument throws out of the constructor.
TrampolineTrigger::TrampolineTrigger(float jumpForce) : _jumpForce(DefaultJumpForce) {
    ChangeJumpForce(jumpForce);
}

void TrampolineTrigger::ChangeJumpForce(float value) {
    // The negated comparison also rejects NaN, and isfinite rejects infinity, which passes the
    // first test.
    if (!(value >= 0) || !std::isfinite(value))
        throw ArgumentOutOfRangeException("value");
    _jumpForce = value;
}

void TrampolineTrigger::OnTriggerEnter(Collider& other) {
    if (auto* target = other.gameObject().GetComponent<TrampolineTarget>())
        target->ForceJump(Vector3(0, _jumpForce, 0));
}

}  // namespace vg
