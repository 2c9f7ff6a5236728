// The runtime's composite tasks: sequence, selector, random selector and parallel. Sequences and
// selectors carry conditional aborts: with Self, a condition the composite passed re-runs every
// tick while a later child runs, and a changed answer cuts that child short; with LowerPriority,
// a finished composite's conditions re-run while a later sibling of its parent runs, and a changed
// answer makes the parent go back to it.
#pragma once

#include <cstddef>
#include <optional>
#include <vector>

#include "engine/services/bt/SharedVariable.h"
#include "engine/services/bt/Task.h"

namespace vg {

enum class AbortType { None, Self, LowerPriority, Both };

class Composite : public Task {
public:
    AbortType GetAbortType() const { return _abortType; }
    void SetAbortType(AbortType type) { _abortType = type; }
    bool AbortsSelf() const { return _abortType == AbortType::Self || _abortType == AbortType::Both; }
    bool AbortsLowerPriority() const {
        return _abortType == AbortType::LowerPriority || _abortType == AbortType::Both;
    }
    // Re-runs the conditions this composite passed through when it last ran; true when one of
    // them answers otherwise now.
    bool ConditionsChanged();

protected:
    void ClearRecords() { _records.assign(Children().size(), std::nullopt); }
    void Record(size_t child, TaskStatus status);
    std::optional<TaskStatus> Recorded(size_t child) const;

private:
    AbortType _abortType = AbortType::None;
    std::vector<std::optional<TaskStatus>> _records;
};

// Runs its children in order; Sequence stops at the first failure, Selector at the first success.
class PriorityComposite : public Composite {
public:
    explicit PriorityComposite(TaskStatus stopOn) : _stopOn(stopOn) {}
    void OnStart() override;
    TaskStatus OnUpdate() override;

protected:
    std::vector<size_t> _order;

private:
    void AbortChildren() override;
    // A higher-priority branch whose condition changed takes over; answers the index to resume at.
    std::optional<size_t> Reevaluate(std::optional<TaskStatus>& result);
    TaskStatus _stopOn;
    size_t _index = 0;
};

class Sequence final : public PriorityComposite {
public:
    Sequence() : PriorityComposite(TaskStatus::Failure) {}
};

class Selector : public PriorityComposite {
public:
    Selector() : PriorityComposite(TaskStatus::Success) {}
};

// A selector that tries its children in a fresh random order each time it starts.
class RandomSelector final : public Selector {
public:
    void OnStart() override;
};

// Runs every child each tick: fails as soon as one fails (the others are cut short), succeeds
// when all have succeeded.
class Parallel final : public Composite {
public:
    void OnStart() override;
    TaskStatus OnUpdate() override;

private:
    void AbortChildren() override;
    std::vector<TaskStatus> _status;
};

}  // namespace vg
