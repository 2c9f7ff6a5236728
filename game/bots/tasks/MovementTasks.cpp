/*
 * Drives a bot's PathMovement from tree variables and manages the target point its tasks share.
 * ChooseRandomPosition sets that point, NullifyTargetPosition and Reset put the no-position value
 * in it, and PositionTargetExists tests for that value. Most tasks act and finish in one call;
 * WaitOneTime is the one that returns Running and keeps state between runs.
 */
#include "game/bots/tasks/MovementTasks.h"

#include <cmath>
#include <limits>

#include "engine/core/Random.h"
#include "game/bots/PathMovement.h"
#include "game/bots/PredefinedPath.h"

namespace vg {

Vector3 NoPosition() {
    // Negative infinity cannot be a real place in the scene, whereas the origin could be.
    float inf = -std::numeric_limits<float>::infinity();
    return Vector3(inf, inf, inf);
}

bool IsNoPosition(Vector3 position) {
    Vector3 none = NoPosition();
    // Exact comparison works because equal infinities compare equal, which NaN would not. All
    // three axes must match.
    return position.x == none.x && position.y == none.y && position.z == none.z;
}

TaskStatus MoveAlongPredefinedPath::OnUpdate() {
    vg::PathMovement* movement = PathMovement.Value().Get();
    const vg::PredefinedPath* path = PredefinedPath.Value().get();
    if (!movement || !path)
        return TaskStatus::Failure;
    // Success says that the movement and the path were both there, not how the movement took the
    // path; MoveTowardsPosition does report that outcome.
    movement->TryExecutePathMovement(path);
    return TaskStatus::Success;
}

TaskStatus MoveTowardsPosition::OnUpdate() {
    vg::PathMovement* movement = PathMovement.Value().Get();
    if (!movement)
        return TaskStatus::Failure;
    return movement->TryExecutePathMovement(TargetPosition.Value()) ? TaskStatus::Success
                                                                    : TaskStatus::Failure;
}

TaskStatus StopMoving::OnUpdate() {
    vg::PathMovement* movement = PathMovement.Value().Get();
    if (!movement || !BotEssensials.Value())
        return TaskStatus::Failure;
    movement->ResetIteration();
    return TaskStatus::Success;
}

TaskStatus ChooseRandomPosition::OnUpdate() {
    if (Positions.IsNone())
        return TaskStatus::Failure;
    const auto& positions = Positions.Value();
    // An empty list has nothing to choose.
    if (positions.empty())
        return TaskStatus::Failure;
    Transform* entry =
        positions[static_cast<size_t>(Rng().Range(0, static_cast<int>(positions.size())))].Get();
    // A destroyed entry fails the task; no other position is tried in this run.
    if (!entry)
        return TaskStatus::Failure;
    TargetPosition.SetValue(entry->Position());
    return TaskStatus::Success;
}

TaskStatus NullifyTargetPosition::OnUpdate() {
    TargetPosition.SetValue(NoPosition());
    return TaskStatus::Success;
}

// All checks come before the first write, so a failed reset leaves every variable as it was.
TaskStatus Reset::OnUpdate() {
    vg::PathMovement* movement = PathMovement.Value().Get();
    if (!BotEssensials.Value() || !TeamIsland.Value() || !movement)
        return TaskStatus::Failure;
    CurrentIsland.SetValue(TeamIsland.Value());
    TargetCombatCharacter.SetValue(nullptr);
    TargetPosition.SetValue(NoPosition());
    TargetIsland.SetValue(nullptr);
    SharedResourceGenerator.SetValue(nullptr);
    movement->ResetIteration();
    return TaskStatus::Success;
}

TaskStatus PathIterating::OnUpdate() {
    vg::PathMovement* movement = PathMovement.Value().Get();
    return movement && movement->PathIterating() ? TaskStatus::Success : TaskStatus::Failure;
}

TaskStatus PositionTargetExists::OnUpdate() {
    return IsNoPosition(TargetPosition.Value()) ? TaskStatus::Failure : TaskStatus::Success;
}

void WaitOneTime::OnStart() {
    _startTime = Now();
    // With the defaults, Range(50, 100) / 10 gives a wait between 5 and 10. Once _waited is set,
    // the duration is zero.
    _waitDuration = _waited ? 0.0f : Rng().Range(10.0f * Min.Value(), 10.0f * Max.Value()) / 10.0f;
    _waited = true;
}

TaskStatus WaitOneTime::OnUpdate() {
    // The strict comparison keeps even a zero wait Running until game time has moved past the
    // start.
    return _startTime + _waitDuration < Now() ? TaskStatus::Success : TaskStatus::Running;
}

// Shifts the start by the length of the pause. A wait of 5 begun at 10, paused at 12 and resumed
// at 20, gets start 18 and ends after 23.
void WaitOneTime::OnPause(bool paused) {
    if (paused)
        _pauseTime = Now();
    else
        _startTime += Now() - _pauseTime;
}

}  // namespace vg
