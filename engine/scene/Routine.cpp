/*
 * Steps a coroutine through its waits: Begin runs the body to its first co_await, and Tick checks
 * the wait that co_await left in the promise, then resumes the body once it is over.
 */
#include "engine/scene/Routine.h"

namespace vg {

void Routine::Resume() {
    // Cleared before resuming, since the next co_await writes its own wait into this same promise.
    _handle.promise().wait = {};
    _handle.resume();
    if (_handle.done() && _handle.promise().error) {
        std::exception_ptr e = _handle.promise().error;
        _handle.promise().error = nullptr;
        std::rethrow_exception(e);
    }
}

void Routine::Begin() {
    if (!Done())
        Resume();
}

void Routine::Tick(float deltaTime) {
    if (Done())
        return;
    RoutineWait& w = _handle.promise().wait;
    switch (w.kind) {
        case RoutineWait::Kind::None:
        case RoutineWait::Kind::Frame:
            Resume();
            break;
        case RoutineWait::Kind::Seconds:
            w.seconds -= deltaTime;
            if (w.seconds <= 0.0f)
                Resume();
            break;
        case RoutineWait::Kind::Until:
            if (!w.until || w.until())
                Resume();
            break;
    }
}

}  // namespace vg
