/*
 * Tries the walk first, then a jump if it failed or a near waypoint lies higher.
 */
#include "tests/scenes/BotBodyExecution.h"

#include <cmath>

namespace vg::scenes {

void BotBodyExecution::ExecuteMovement(Vector3 direction) {
    bool moved = _movement.TryMove(direction.x, direction.z);
    // (1, 1, 0) counts as a step; (3, 1, 0) is too far off.
    bool stepAhead = direction.y > 0.5f && std::hypot(direction.x, direction.z) < 1.5f;
    if (!moved || stepAhead)
        _movement.TryJump();
}

}  // namespace vg::scenes
