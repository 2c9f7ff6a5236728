// A behaviour tree on its owner: its own tasks and variables built from a tree file. It stays
// stopped until EnableBehavior, then ticks once per frame after the frame's updates; it pauses
// while its owner is inactive and stops for good with its owner.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Errors.h"
#include "engine/core/Random.h"
#include "engine/scene/Component.h"
#include "engine/services/bt/BehaviorTreeAsset.h"

namespace vg {

class BehaviorTree final : public Behaviour {
public:
    explicit BehaviorTree(std::shared_ptr<const BehaviorTreeAsset> asset);
    ~BehaviorTree() override;

    // Writes a variable by name. A name the file does not declare, or a value of another kind
    // than the declared one, is a configuration error.
    template <typename T>
    void SetVariableValue(const std::string& name, T value);
    // The variable's value, or null when there is none of that name and kind.
    template <typename T>
    const T* GetVariableValue(const std::string& name);

    // Starts the tree (or resumes a paused one). Every variable the file leaves to the owner
    // must have been written.
    void EnableBehavior();
    // Stops the tree; with pause, its running tasks are paused and EnableBehavior resumes them.
    void DisableBehavior(bool pause = false);
    bool ExecutionStarted() const { return _started; }
    bool Paused() const { return _paused; }

    // One pass over the tree; the frame calls it, benchmarks and tests may too.
    void Tick();
    // A log line per task status change, naming the owner and the task's path in the file.
    void SetTrace(bool trace) { _trace = trace; }
    void TraceStatus(const Task& task, TaskStatus status) const;

    const BehaviorTreeAsset& Asset() const { return *_asset; }
    Task& Root() {
        Build();
        return *_tasks.front();
    }
    float Now() const;
    Random& Rng() { return _random; }

    void LateUpdate() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void Build();
    Variable* FindVariable(const std::string& name);

    std::shared_ptr<const BehaviorTreeAsset> _asset;
    std::vector<std::unique_ptr<Variable>> _variables;
    std::vector<std::unique_ptr<Task>> _tasks;
    Random _random;
    bool _built = false;
    bool _started = false;
    bool _paused = false;
    bool _completed = false;
    bool _trace = false;
};

template <typename T>
void BehaviorTree::SetVariableValue(const std::string& name, T value) {
    Build();
    Variable* variable = FindVariable(name);
    if (!variable)
        throw InvalidOperationException("Tree '" + _asset->File() + "' declares no variable '" + name + "'");
    auto* typed = dynamic_cast<TypedVariable<T>*>(variable);
    if (!typed)
        throw InvalidOperationException("Tree variable '" + name + "' of '" + _asset->File() + "' is a " +
                                        variable->Kind().name + ", not the value given");
    typed->value = std::move(value);
    typed->MarkWritten();
}

template <typename T>
const T* BehaviorTree::GetVariableValue(const std::string& name) {
    Build();
    auto* typed = dynamic_cast<TypedVariable<T>*>(FindVariable(name));
    return typed ? &typed->value : nullptr;
}

}  // namespace vg
