// Drives a bot body straight toward its waypoint: walk along the direction, and jump when a wall
// stops the walk or the waypoint is a step above. Enough for a bot that does not bridge.
#pragma once

#include "game/bots/IBotMovement.h"
#include "game/bots/IBotMovementExecution.h"

namespace vg::scenes {

class BotBodyExecution final : public IBotMovementExecution {
public:
    // Borrowed; the body outlives this execution's use.
    explicit BotBodyExecution(IBotMovement& movement) : _movement(movement) {}

    void ExecuteMovement(Vector3 direction) override;
    void Stop() override { _movement.Stop(); }

private:
    IBotMovement& _movement;
};

}  // namespace vg::scenes
