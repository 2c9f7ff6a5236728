#include "game/bots/SandboxBotMovementExecution.h"

#include "game/bots/IBotInputMimic.h"

namespace vg {

void SandboxBotMovementExecution::ExecuteMovement(Vector3 direction) {
    if (!_input.TryMove(direction.x, direction.z)) {
        _input.TryJump();
        return;
    }
    _input.TryEnableSprint(direction.x, direction.z);
    // The player's walk does not climb: a step up ahead needs a jump, or the bot walks into it.
    float across = Vector3(direction.x, 0, direction.z).Magnitude();
    if (direction.y > StepHeight && across < StepReach)
        _input.TryJump();
}

void SandboxBotMovementExecution::Stop() {
    _input.Stop();
}

}  // namespace vg
