// Walks a Sandbox bot toward its waypoint at a run; it jumps when its walk is refused or when the
// waypoint is a step up just ahead. It never places blocks.
#pragma once

#include "game/bots/IBotMovementExecution.h"

namespace vg {

class IBotInputMimic;

class SandboxBotMovementExecution final : public IBotMovementExecution {
public:
    // A waypoint this much above the feet and this close is a step to jump.
    static constexpr float StepHeight = 0.5f;
    static constexpr float StepReach = 1.5f;

    // Borrowed from the bot.
    explicit SandboxBotMovementExecution(IBotInputMimic& input) : _input(input) {}

    void ExecuteMovement(Vector3 direction) override;
    void Stop() override;

private:
    IBotInputMimic& _input;
};

}  // namespace vg
