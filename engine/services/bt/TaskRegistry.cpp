/*
 * Fills the tables that turn names in a tree file into variable kinds and task factories. The
 * constructor registers the value parsers first, then the tasks; each Field call looks up the kind
 * of its C++ type, so that order matters. Parsers answer an empty string on success or a message
 * describing the problem. Lookups afterwards hand out pointers to entries the registry owns.
 */
#include "engine/services/bt/TaskRegistry.h"

#include <cmath>
#include <nlohmann/json.hpp>
#include <vector>

#include "engine/core/Vector.h"
#include "engine/physics/LayerMask.h"
#include "engine/scene/GameObject.h"
#include "engine/services/JsonFile.h"
#include "engine/services/bt/BehaviorTreeAsset.h"
#include "engine/services/bt/Composites.h"
#include "engine/services/bt/Decorators.h"

namespace vg {

namespace {

// Leaves out untouched when the value is refused; the Vector3 parser reuses it for each component.
std::string ParseFloat(const nlohmann::json& json, float& out) {
    std::optional<float> value = JsonFloat(json, BehaviorTreeAsset::MaxNumber);
    if (!value)
        return "must be a finite number within ±1000000";
    out = *value;
    return "";
}

}  // namespace

// Matches the exact name and answers the first hit, or null. The pointer leads into the fields
// vector, so declaring another field on this type may invalidate it.
const TaskField* TaskType::FindField(const std::string& fieldName) const {
    for (const TaskField& field : fields)
        if (field.name == fieldName)
            return &field;
    return nullptr;
}

TaskRegistry::TaskRegistry() {
    // Kinds must come before the tasks below: Field calls KindOf, which throws for a C++ type that
    // has no kind yet.
    AddKind<float>("float", ParseFloat);
    AddKind<int>("int", [](const nlohmann::json& json, int& out) -> std::string {
        // A number written as 3.0 is refused: the test looks at the JSON type, not the value.
        if (!json.is_number_integer() || std::abs(json.get<int64_t>()) > 1000000)
            return "must be a whole number within ±1000000";
        out = json.get<int>();
        return "";
    });
    AddKind<bool>("bool", [](const nlohmann::json& json, bool& out) -> std::string {
        if (!json.is_boolean())
            return "must be true or false";
        out = json.get<bool>();
        return "";
    });
    AddKind<Vector3>("Vector3", [](const nlohmann::json& json, Vector3& out) -> std::string {
        if (!json.is_array() || json.size() != 3)
            return "must be three numbers [x, y, z]";
        // Components are collected here first, so a bad third number does not leave a half-written
        // vector behind.
        float v[3];
        for (size_t i = 0; i < 3; ++i)
            if (!ParseFloat(json[i], v[i]).empty())
                return "must be three finite numbers within ±1000000";
        out = Vector3(v[0], v[1], v[2]);
        return "";
    });
    AddKind<LayerMask>("LayerMask", [](const nlohmann::json& json, LayerMask& out) -> std::string {
        if (!json.is_array())
            return "must be a list of layer numbers 0-31";
        // Built apart from out, so a bad entry leaves the variable as it was. For [0, 3] the mask
        // gathers layers 0 and 3; repeating a layer changes nothing.
        LayerMask mask;
        for (const auto& layer : json) {
            if (!layer.is_number_integer() || layer.get<int64_t>() < 0 || layer.get<int64_t>() > 31)
                return "must be a list of layer numbers 0-31";
            mask = mask | LayerMask::Of(layer.get<int>());
        }
        out = mask;
        return "";
    });
    // The empty parser means a tree file cannot give a constant of this kind; its value comes from
    // the owner.
    AddKind<Ref<GameObject>>("GameObject", {}, [](GameObject& owner) { return Ref<GameObject>(&owner); });
    AddKind<std::vector<Ref<GameObject>>>("GameObjectList");
    // The reference outlives later AddKind calls, because the map holds each kind through a
    // unique_ptr. The filler is set by hand since it needs the variable's name, which AddKind's
    // own wrapper drops.
    VariableKind& nodes = AddKind<std::vector<TransformRef>>("TransformList");
    // Points that travel with the owner (spots around it to wander to) hang under a child of its.
    nodes.fromOwner = [](GameObject& owner, const std::string& name, Variable& variable) {
        auto& list = static_cast<TypedVariable<std::vector<TransformRef>>&>(variable).value;
        // Clearing first means a refill does not append to old nodes, and an owner without a child
        // of that name gives an empty list.
        list.clear();
        if (Transform* holder = owner.transform().Find(name))
            for (Transform* child : holder->Children())
                list.emplace_back(child);
    };

    AddTask<Sequence>("Sequence", TaskCategory::Composite);
    AddTask<Selector>("Selector", TaskCategory::Composite);
    AddTask<RandomSelector>("RandomSelector", TaskCategory::Composite);
    AddTask<Parallel>("Parallel", TaskCategory::Composite);
    AddTask<Inverter>("Inverter", TaskCategory::Decorator);
    AddTask<ReturnSuccess>("ReturnSuccess", TaskCategory::Decorator);
    AddTask<ReturnFailure>("ReturnFailure", TaskCategory::Decorator);
    AddTask<UntilFailure>("UntilFailure", TaskCategory::Decorator);
    AddTask<UntilSuccess>("UntilSuccess", TaskCategory::Decorator);
    AddTask<Repeater>("Repeater", TaskCategory::Decorator)
        .Field("Count", &Repeater::Count)
        .Field("RepeatForever", &Repeater::RepeatForever)
        .Field("EndOnFailure", &Repeater::EndOnFailure);
    AddTask<Cooldown>("Cooldown", TaskCategory::Decorator).Field("Duration", &Cooldown::Duration);
    AddTask<Wait>("Wait", TaskCategory::Action).Field("Seconds", &Wait::Seconds);
}

// Null for an unknown name. Registering the same name again replaces the entry and ends the life
// of pointers handed out before.
const TaskType* TaskRegistry::FindTask(const std::string& name) const {
    auto it = _tasks.find(name);
    return it == _tasks.end() ? nullptr : it->second.get();
}

const VariableKind* TaskRegistry::FindKind(const std::string& name) const {
    auto it = _kinds.find(name);
    return it == _kinds.end() ? nullptr : it->second.get();
}

}  // namespace vg
