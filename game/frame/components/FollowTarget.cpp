/*
 * Copies position only; with no target the object stays put.
 */
#include "game/frame/components/FollowTarget.h"

namespace vg {

void FollowTarget::Update() {
    if (_target)
        transform().SetPosition(_target->transform().Position());
}

}  // namespace vg
