/*
 * Runs one instance of a behaviour tree described by a shared, constant asset. Build creates the
 * variables and tasks once, EnableBehavior fills in the variables and starts or resumes the tree,
 * and LateUpdate ticks the root until it completes. A pause leaves _started set, so the next
 * enable resumes; a full stop aborts the root and clears it, so the next enable starts again with
 * the same objects.
 */
#include "engine/services/bt/BehaviorTree.h"

#include "engine/core/Log.h"
#include "engine/scene/EngineContext.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/time/Time.h"

namespace vg {

BehaviorTree::BehaviorTree(std::shared_ptr<const BehaviorTreeAsset> asset)
    : Behaviour(false), _asset(std::move(asset)) {
    // The other methods use _asset without a check, so a null is refused here.
    if (!_asset)
        throw ArgumentException("A behaviour tree needs its tree file");
}

BehaviorTree::~BehaviorTree() = default;

// Variables come first because task fields bind to them. _variables and _tasks keep the asset's
// order, so its indices work for both.
void BehaviorTree::Build() {
    if (_built)
        return;
    _built = true;
    for (const auto& decl : _asset->Variables()) {
        std::unique_ptr<Variable> variable = decl.kind->create();
        variable->SetName(decl.name);
        // Variables from the other sources stay unwritten here; EnableBehavior fills or checks
        // them.
        if (decl.source == BehaviorTreeAsset::Source::Value) {
            decl.kind->copy(*decl.value, *variable);
            variable->MarkWritten();
        } else if (decl.source == BehaviorTreeAsset::Source::Default) {
            variable->MarkWritten();
        }
        _variables.push_back(std::move(variable));
    }
    const auto& nodes = _asset->Nodes();
    _tasks.reserve(nodes.size());
    for (const auto& node : nodes) {
        std::unique_ptr<Task> task = node.type->create();
        task->_tree = this;
        task->_category = node.type->category;
        task->_path = node.path;
        if (auto* composite = dynamic_cast<Composite*>(task.get()))
            composite->SetAbortType(node.abort);
        // A field that matches none of the three cases keeps what its task was created with.
        for (const auto& field : node.fields) {
            if (field.variable >= 0)
                field.field->bind(*task, *_variables[static_cast<size_t>(field.variable)]);
            else if (field.sharedUnbound)
                field.field->markSharedUnbound(*task);
            else if (field.constant)
                field.field->setConstant(*task, *field.constant);
        }
        _tasks.push_back(std::move(task));
    }
    // Linked in a second pass, once every task exists, so a child may stand before or after its
    // parent in the list.
    for (size_t i = 0; i < nodes.size(); ++i)
        for (int child : nodes[i].children)
            _tasks[i]->_children.push_back(_tasks[static_cast<size_t>(child)].get());
}

// Build must have run: before it, _variables is empty and a known name would index past its end.
Variable* BehaviorTree::FindVariable(const std::string& name) {
    int index = _asset->VariableIndex(name);
    return index < 0 ? nullptr : _variables[static_cast<size_t>(index)].get();
}

void BehaviorTree::EnableBehavior() {
    Build();
    // _paused is cleared before SetEnabled so that OnEnable, which also resumes a paused tree,
    // finds nothing left to do.
    if (_started && _paused) {
        _paused = false;
        SetEnabled(true);
        Root().Pause(false);
        return;
    }
    if (_started)
        return;
    const auto& decls = _asset->Variables();
    // Owner values are read afresh at each start, while an external one set earlier still counts.
    // A throw leaves _started false, so the caller can set the variable and try again.
    for (size_t i = 0; i < decls.size(); ++i) {
        if (decls[i].source == BehaviorTreeAsset::Source::Owner) {
            decls[i].kind->fromOwner(gameObject(), decls[i].name, *_variables[i]);
            _variables[i]->MarkWritten();
        } else if (decls[i].source == BehaviorTreeAsset::Source::External && !_variables[i]->Written()) {
            throw InvalidOperationException("Tree '" + _asset->File() + "' started before its variable '" +
                                            decls[i].name + "' was set");
        }
    }
    const EngineContext& context = scene().Context();
    // One draw seeds the tree's own generator, so its later draws do not disturb the shared one.
    _random.Seed(context.random ? context.random->NextU64() : 0);
    _trace = _trace || context.traceBehaviorTrees;
    _started = true;
    _completed = false;
    SetEnabled(true);
}

void BehaviorTree::DisableBehavior(bool pause) {
    if (!_started)
        return;
    // The flags change before SetEnabled(false), so that OnDisable does not pause the root a
    // second time or pause a stopped tree.
    if (pause) {
        if (!_paused) {
            _paused = true;
            Root().Pause(true);
        }
    } else {
        Root().Abort();
        _started = false;
        _paused = false;
    }
    SetEnabled(false);
}

void BehaviorTree::Tick() {
    if (!_started || _paused || _tasks.empty())
        return;
    // A completed tree restarts on the following tick at the earliest; without the restart option
    // it stays started but idle.
    if (_completed) {
        if (!_asset->RestartWhenComplete())
            return;
        _completed = false;
    }
    if (Root().Tick() != TaskStatus::Running)
        _completed = true;
}

void BehaviorTree::TraceStatus(const Task& task, TaskStatus status) const {
    if (_trace)
        Log::Info("{0} {1}: {2}", gameObject().Name(), task.Path(), TaskStatusName(status));
}

float BehaviorTree::Now() const {
    const Time* time = scene().Context().time;
    return time ? time->Now() : 0.0f;
}

void BehaviorTree::LateUpdate() {
    Tick();
}

// Uses the same flag as DisableBehavior(true), so enabling the component also resumes a tree
// paused that way.
void BehaviorTree::OnEnable() {
    if (_started && _paused) {
        _paused = false;
        Root().Pause(false);
    }
}

void BehaviorTree::OnDisable() {
    if (_started && !_paused) {
        _paused = true;
        Root().Pause(true);
    }
}

}  // namespace vg
