/*
 * Drives one node of a behaviour tree through start, update and end, and passes aborts and pauses
 * down to running tasks only.
 */
#include "engine/services/bt/Task.h"

#include "engine/services/bt/BehaviorTree.h"

namespace vg {

TaskStatus Task::Tick() {
    if (!_running) {
        _running = true;
        OnStart();
    }
    TaskStatus status = OnUpdate();
    if (status != TaskStatus::Running) {
        _running = false;
        OnEnd();
    }
    // Only a change of answer is traced: Running, Running, Success gives two entries.
    if (!_hasLast || status != _last) {
        _hasLast = true;
        _last = status;
        if (_tree)
            _tree->TraceStatus(*this, status);
    }
    return status;
}

void Task::Abort() {
    if (!_running)
        return;
    // Running children end before their parent's own OnEnd.
    AbortChildren();
    _running = false;
    // Makes the next run trace its first status, even if it repeats the last one.
    _hasLast = false;
    OnEnd();
}

void Task::Pause(bool paused) {
    if (!_running)
        return;
    OnPause(paused);
    PauseChildren(paused);
}

void Task::PauseChildren(bool paused) {
    for (Task* child : _children)
        child->Pause(paused);
}

GameObject& Task::Owner() const {
    return _tree->gameObject();
}
float Task::Now() const {
    return _tree->Now();
}
Random& Task::Rng() const {
    return _tree->Rng();
}

}  // namespace vg
