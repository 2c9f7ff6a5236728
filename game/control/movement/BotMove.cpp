/*
 * Maps horizontal to world x and vertical to world z; with no input, rawDirection is zero and
 * direction becomes the bot's forward without its height.
 */
#include "game/control/movement/BotMove.h"

#include "engine/scene/Transform.h"

namespace vg {

void BotMove::GetDirection(float horizontal, float vertical, Vector3& rawDirection, Vector3& direction) {
    Vector3 raw(horizontal, 0, vertical);
    rawDirection = raw.Magnitude() > 0.00001f ? raw.Normalized() : Vector3(0, 0, 0);
    if (rawDirection.SqrMagnitude() < 1e-10f) {
        Vector3 forward = transform().Forward();
        direction = Vector3(forward.x, 0, forward.z);
    } else {
        direction = rawDirection;
    }
}

}  // namespace vg
