/*
 * Passes the given vector to the rigid body as one impulse; without a body the throw is dropped.
 */
#include "game/courses/TrampolineTarget.h"

#include "engine/physics/Rigidbody.h"

namespace vg {

void TrampolineTarget::Setup(Rigidbody& rigidbody) {
    _rigidbody = Ref<Rigidbody>(&rigidbody);
}

void TrampolineTarget::ForceJump(Vector3 direction) {
    if (Rigidbody* body = _rigidbody.Get())
        body->AddForce(direction, ForceMode::Impulse);
}

}  // namespace vg
