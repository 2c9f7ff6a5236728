/*
 * Decides which child of a composite runs and when a running one is cut short. A priority
 * composite walks its children through an order table, stays on the one that is running and
 * records what its conditions answered. Those records outlive the run, so the composite itself or
 * its parent can later ask the conditions again and go back if an answer differs. Parallel keeps
 * one status per child instead.
 */
#include "engine/services/bt/Composites.h"

#include <utility>

#include "engine/core/Random.h"

namespace vg {

// Conditions the last run never reached have no record and are skipped. The records are only
// compared, not updated.
bool Composite::ConditionsChanged() {
    for (size_t i = 0; i < _records.size() && i < Children().size(); ++i) {
        if (!_records[i] || Children()[i]->Category() != TaskCategory::Conditional)
            continue;
        if (Children()[i]->Tick() != *_records[i])
            return true;
    }
    return false;
}

void Composite::Record(size_t child, TaskStatus status) {
    if (_records.size() != Children().size())
        ClearRecords();
    _records[child] = status;
}

std::optional<TaskStatus> Composite::Recorded(size_t child) const {
    return child < _records.size() ? _records[child] : std::nullopt;
}

void PriorityComposite::OnStart() {
    _index = 0;
    ClearRecords();
    // Filled only when the size differs, so the order RandomSelector shuffled before calling this
    // survives.
    if (_order.size() != Children().size()) {
        _order.resize(Children().size());
        for (size_t i = 0; i < _order.size(); ++i)
            _order[i] = i;
    }
}

// Returns a position in _order, not a child index. For a changed condition it also hands back the
// new answer, so OnUpdate need not tick it twice.
std::optional<size_t> PriorityComposite::Reevaluate(std::optional<TaskStatus>& result) {
    for (size_t j = 0; j < _index; ++j) {
        size_t child = _order[j];
        Task* task = Children()[child];
        if (AbortsSelf() && task->Category() == TaskCategory::Conditional) {
            std::optional<TaskStatus> before = Recorded(child);
            if (!before)
                continue;
            TaskStatus now = task->Tick();
            if (now != *before) {
                result = now;
                return j;
            }
        } else if (task->Category() == TaskCategory::Composite) {
            auto* composite = static_cast<Composite*>(task);
            if (composite->AbortsLowerPriority() && composite->ConditionsChanged())
                return j;
        }
    }
    return std::nullopt;
}

TaskStatus PriorityComposite::OnUpdate() {
    std::optional<TaskStatus> result;
    if (_index < _order.size() && Children()[_order[_index]]->IsRunning()) {
        if (std::optional<size_t> resume = Reevaluate(result)) {
            // The running child must be aborted before _index moves, since _index is what finds
            // it. In a Sequence with Self, a condition going from Success to Failure while child 1
            // runs resumes at 0 and ends the sequence with Failure.
            Children()[_order[_index]]->Abort();
            _index = *resume;
        }
    }
    for (; _index < _order.size(); ++_index) {
        size_t child = _order[_index];
        Task* task = Children()[child];
        TaskStatus status = result ? *result : task->Tick();
        result.reset();
        // Recorded before the returns below, because the condition that stopped this composite is
        // the one a parent needs to re-check later.
        if (task->Category() == TaskCategory::Conditional)
            Record(child, status);
        if (status == TaskStatus::Running)
            return status;
        if (status == _stopOn)
            return status;
    }
    return _stopOn == TaskStatus::Failure ? TaskStatus::Success : TaskStatus::Failure;
}

void PriorityComposite::AbortChildren() {
    for (Task* child : Children())
        child->Abort();
}

void RandomSelector::OnStart() {
    _order.resize(Children().size());
    for (size_t i = 0; i < _order.size(); ++i)
        _order[i] = i;
    // Fisher-Yates shuffle from the back. It needs Range to exclude its upper bound, or the first
    // pick could index past the end.
    for (size_t i = _order.size(); i > 1; --i)
        std::swap(_order[i - 1], _order[static_cast<size_t>(Rng().Range(0, static_cast<int>(i)))]);
    PriorityComposite::OnStart();
}

void Parallel::OnStart() {
    _status.assign(Children().size(), TaskStatus::Running);
}

TaskStatus Parallel::OnUpdate() {
    bool allDone = true;
    for (size_t i = 0; i < Children().size(); ++i) {
        // Running here means not finished yet; finished children are not ticked again.
        if (_status[i] != TaskStatus::Running)
            continue;
        _status[i] = Children()[i]->Tick();
        if (_status[i] == TaskStatus::Failure) {
            AbortChildren();
            return TaskStatus::Failure;
        }
        if (_status[i] == TaskStatus::Running)
            allDone = false;
    }
    return allDone ? TaskStatus::Success : TaskStatus::Running;
}

void Parallel::AbortChildren() {
    for (Task* child : Children())
        child->Abort();
}

}  // namespace vg
