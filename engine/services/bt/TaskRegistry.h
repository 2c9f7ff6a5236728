// The vocabulary a tree file may use: variable kinds and task types with their fields. The
// runtime registers its composites, decorators and value kinds; the game adds its own tasks.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <typeindex>
#include <vector>

#include "engine/services/bt/SharedVariable.h"
#include "engine/services/bt/Task.h"
#include "engine/services/bt/VariableKind.h"

namespace vg {

// Whether a task reads a field, writes it or both; the loader checks that what is read is written.
enum class FieldUse { Read, Write, ReadWrite };

struct TaskField {
    std::string name;
    const VariableKind* kind = nullptr;
    FieldUse use = FieldUse::Read;
    std::function<void(Task&, Variable&)> bind;
    std::function<void(Task&)> markSharedUnbound;
    std::function<void(Task&, const Variable&)> setConstant;
};

struct TaskType {
    std::string name;
    TaskCategory category = TaskCategory::Action;
    std::function<std::unique_ptr<Task>()> create;
    std::vector<TaskField> fields;

    const TaskField* FindField(const std::string& fieldName) const;
};

class TaskRegistry {
public:
    // With the runtime's own kinds (float, int, bool, Vector3, LayerMask, GameObject: the owner
    // itself, GameObjectList, TransformList: the nodes under the owner's child named after the
    // variable) and tasks (composites, decorators, Wait).
    TaskRegistry();

    template <typename T>
    VariableKind& AddKind(std::string name, std::function<std::string(const nlohmann::json&, T&)> parse = {},
                          std::function<T(GameObject&)> fromOwner = {});

    // A task type; chain Field calls to declare what the tree file may bind.
    template <typename TaskT>
    class TaskBuilder {
    public:
        explicit TaskBuilder(TaskRegistry& registry, TaskType& type) : _registry(registry), _type(type) {}
        // The field may be declared by a base of the task.
        template <typename T, typename C>
        TaskBuilder& Field(std::string name, Shared<T> C::*member, FieldUse use = FieldUse::Read);

    private:
        TaskRegistry& _registry;
        TaskType& _type;
    };
    template <typename TaskT>
    TaskBuilder<TaskT> AddTask(std::string name, TaskCategory category);

    const TaskType* FindTask(const std::string& name) const;
    const VariableKind* FindKind(const std::string& name) const;
    template <typename T>
    const VariableKind& KindOf() const;

private:
    std::map<std::string, std::unique_ptr<TaskType>> _tasks;
    std::map<std::string, std::unique_ptr<VariableKind>> _kinds;
    std::map<std::type_index, const VariableKind*> _kindsByType;
};

template <typename T>
VariableKind& TaskRegistry::AddKind(std::string name,
                                    std::function<std::string(const nlohmann::json&, T&)> parse,
                                    std::function<T(GameObject&)> fromOwner) {
    auto kind = std::make_unique<VariableKind>();
    VariableKind* k = kind.get();
    k->name = name;
    k->type = typeid(T);
    k->create = [k] { return std::make_unique<TypedVariable<T>>(*k); };
    k->copy = [](const Variable& from, Variable& to) {
        static_cast<TypedVariable<T>&>(to).value = static_cast<const TypedVariable<T>&>(from).value;
    };
    if (parse)
        k->parse = [parse](const nlohmann::json& json, Variable& variable) {
            return parse(json, static_cast<TypedVariable<T>&>(variable).value);
        };
    if (fromOwner)
        k->fromOwner = [fromOwner](GameObject& owner, const std::string&, Variable& variable) {
            static_cast<TypedVariable<T>&>(variable).value = fromOwner(owner);
        };
    _kindsByType[typeid(T)] = k;
    _kinds[name] = std::move(kind);
    return *k;
}

template <typename T>
const VariableKind& TaskRegistry::KindOf() const {
    auto it = _kindsByType.find(typeid(T));
    if (it == _kindsByType.end())
        throw std::logic_error(std::string("No tree variable kind registered for ") + typeid(T).name());
    return *it->second;
}

template <typename TaskT>
TaskRegistry::TaskBuilder<TaskT> TaskRegistry::AddTask(std::string name, TaskCategory category) {
    auto type = std::make_unique<TaskType>();
    type->name = name;
    type->category = category;
    type->create = [] { return std::make_unique<TaskT>(); };
    TaskType& ref = *type;
    _tasks[name] = std::move(type);
    return TaskBuilder<TaskT>(*this, ref);
}

template <typename TaskT>
template <typename T, typename C>
TaskRegistry::TaskBuilder<TaskT>& TaskRegistry::TaskBuilder<TaskT>::Field(std::string name,
                                                                          Shared<T> C::*member,
                                                                          FieldUse use) {
    static_assert(std::is_base_of_v<C, TaskT>);
    TaskField field;
    field.name = std::move(name);
    field.kind = &_registry.KindOf<T>();
    field.use = use;
    field.bind = [member](Task& task, Variable& variable) {
        (static_cast<TaskT&>(task).*member).Bind(static_cast<TypedVariable<T>*>(&variable));
    };
    field.markSharedUnbound = [member](Task& task) {
        (static_cast<TaskT&>(task).*member).MarkSharedUnbound();
    };
    field.setConstant = [member](Task& task, const Variable& constant) {
        (static_cast<TaskT&>(task).*member).SetValue(static_cast<const TypedVariable<T>&>(constant).value);
    };
    _type.fields.push_back(std::move(field));
    return *this;
}

}  // namespace vg
