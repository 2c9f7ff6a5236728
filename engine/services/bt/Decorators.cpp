/*
 * Turns a child's answer into the decorator's own, and times waits and cooldowns against Now().
 * Each update ticks the child at most once; answering Running after the child has finished is what
 * gets it ticked again later. The timed tasks shift their stored times after a pause.
 */
#include "engine/services/bt/Decorators.h"

namespace vg {

TaskStatus Inverter::OnUpdate() {
    TaskStatus status = Child().Tick();
    if (status == TaskStatus::Running)
        return status;
    return status == TaskStatus::Success ? TaskStatus::Failure : TaskStatus::Success;
}

TaskStatus ReturnSuccess::OnUpdate() {
    TaskStatus status = Child().Tick();
    return status == TaskStatus::Running ? status : TaskStatus::Success;
}

TaskStatus ReturnFailure::OnUpdate() {
    TaskStatus status = Child().Tick();
    return status == TaskStatus::Running ? status : TaskStatus::Failure;
}

TaskStatus UntilFailure::OnUpdate() {
    TaskStatus status = Child().Tick();
    return status == TaskStatus::Failure ? status : TaskStatus::Running;
}

TaskStatus UntilSuccess::OnUpdate() {
    TaskStatus status = Child().Tick();
    return status == TaskStatus::Success ? status : TaskStatus::Running;
}

TaskStatus Repeater::OnUpdate() {
    TaskStatus status = Child().Tick();
    if (status == TaskStatus::Running)
        return status;
    // Tested before counting, so a failed last run still gives Failure.
    if (status == TaskStatus::Failure && EndOnFailure.Value())
        return TaskStatus::Failure;
    ++_runs;
    // Checked after a run, so a Count of 0 still runs the child once.
    if (!RepeatForever.Value() && _runs >= Count.Value())
        return TaskStatus::Success;
    return TaskStatus::Running;
}

TaskStatus Cooldown::OnUpdate() {
    if (_cooling && Now() < _readyAt)
        return TaskStatus::Failure;
    _cooling = false;
    TaskStatus status = Child().Tick();
    if (status != TaskStatus::Running) {
        // The wait starts when the child finishes, whatever its answer.
        _cooling = true;
        _readyAt = Now() + Duration.Value();
    }
    return status;
}

void Cooldown::OnPause(bool paused) {
    if (paused)
        _pausedAt = Now();
    else if (_cooling)
        _readyAt += Now() - _pausedAt;
}

void Wait::OnStart() {
    _startTime = Now();
}

TaskStatus Wait::OnUpdate() {
    // Zero Seconds succeeds on the first update.
    return _startTime + Seconds.Value() <= Now() ? TaskStatus::Success : TaskStatus::Running;
}

void Wait::OnPause(bool paused) {
    if (paused)
        _pauseTime = Now();
    else
        _startTime += Now() - _pauseTime;
}

}  // namespace vg
