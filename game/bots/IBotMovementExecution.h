// Turns the direction toward a bot's current waypoint into control of its body.
#pragma once

#include "engine/core/Vector.h"

namespace vg {

class IBotMovementExecution {
public:
    virtual ~IBotMovementExecution() = default;
    // From the bot's jump point to the waypoint; not normalised.
    virtual void ExecuteMovement(Vector3 direction) = 0;
    virtual void Stop() = 0;
};

}  // namespace vg
