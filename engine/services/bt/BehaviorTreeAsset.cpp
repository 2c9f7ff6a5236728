/*
 * Turns the JSON of a tree file into a checked, flat list of nodes and variables that refer to
 * each other by index. Load and Parse hand over to a reader that works in a fixed order: top-level
 * keys, variables, the nodes from the root down, then a last look for variables that are read but
 * never written. Subtree references are expanded in place, so the finished list holds only tasks.
 * A fault found on the way throws, so the caller never receives a half-read asset. The asset keeps
 * raw pointers to task types, fields and kinds obtained through the registry, so those must
 * outlive it.
 */
#include "engine/services/bt/BehaviorTreeAsset.h"

#include <map>
#include <nlohmann/json.hpp>
#include <set>

#include "engine/core/Errors.h"
#include "engine/services/JsonFile.h"

namespace vg {

// Walks a tree file once, refusing the first fault with the file and the node's path.
class BehaviorTreeReader {
public:
    // Keeps references to the JSON and the registry, so both must stay alive until Read returns.
    BehaviorTreeReader(const nlohmann::json& json, const std::string& file, const TaskRegistry& registry)
        : _json(json), _registry(registry), _asset(std::make_shared<BehaviorTreeAsset>()) {
        _asset->_file = file;
    }

    // Variables must come before nodes, because ReadField resolves each binding against the
    // finished variable list. CheckReads must come last, because the task that writes a variable
    // may stand later in the tree than the one that reads it.
    std::shared_ptr<const BehaviorTreeAsset> Read() {
        if (!_json.is_object())
            Fail("", "a tree file must be an object with a \"root\" node");
        // Unknown keys are refused rather than skipped; otherwise a misspelt "subtree" would go
        // unnoticed until a ref failed to find its target.
        for (const auto& [key, value] : _json.items()) {
            if (key != "root" && key != "variables" && key != "subtrees" && key != "restartWhenComplete" &&
                key != "comment")
                Fail("", "unknown key \"" + key + "\"");
        }
        // When the key is absent the asset keeps its default, which is to restart.
        if (_json.contains("restartWhenComplete")) {
            if (!_json["restartWhenComplete"].is_boolean())
                Fail("", "\"restartWhenComplete\" must be true or false");
            _asset->_restartWhenComplete = _json["restartWhenComplete"].get<bool>();
        }
        // Only the outer shape is checked here. A subtree's contents are read when a ref reaches
        // them, so one that nothing refers to is never validated.
        if (_json.contains("subtrees") && !_json["subtrees"].is_object())
            Fail("", "\"subtrees\" must be an object of named nodes");
        ReadVariables();
        if (!_json.contains("root"))
            Fail("", "a tree file needs a \"root\" node");
        // An empty parent path marks the root, whose label then carries no index; depth counts
        // from 1.
        ReadNode(_json["root"], "", 0, 1);
        CheckReads();
        return _asset;
    }

private:
    // Builds texts such as "Behaviour tree guard.json, node Sequence/Wait[2]: ..."; an empty path
    // leaves out the node part. It never returns, so callers can use what they have just checked
    // without an else branch.
    [[noreturn]] void Fail(const std::string& path, const std::string& message) const {
        throw DataError("Behaviour tree " + _asset->_file + (path.empty() ? "" : ", node " + path) + ": " +
                        message);
    }

    void ReadVariables() {
        if (!_json.contains("variables"))
            return;
        const auto& variables = _json["variables"];
        if (!variables.is_object())
            Fail("", "\"variables\" must be an object of named variables");
        // A variable's index is its position in this iteration. The default nlohmann object sorts
        // its keys, so "speed" and "ammo" become ammo 0 and speed 1, whatever their order in the
        // text.
        for (const auto& [name, decl] : variables.items()) {
            std::string where = "variable '" + name + "': ";
            if (!decl.is_object() || !decl.contains("kind") || !decl["kind"].is_string())
                Fail("", where + "needs a \"kind\"");
            BehaviorTreeAsset::VariableDecl v;
            v.name = name;
            v.kind = _registry.FindKind(decl["kind"].get<std::string>());
            if (!v.kind)
                Fail("", where + "unknown kind '" + decl["kind"].get<std::string>() + "'");
            // Counts the keys that say where the first value comes from. With none, the source
            // stays Default, which CheckReads accepts only if no task reads the variable or some
            // task writes it.
            int sources = 0;
            for (const auto& [key, value] : decl.items()) {
                if (key == "kind" || key == "comment")
                    continue;
                ++sources;
                if (key == "value") {
                    // A kind without a parse function has no written form in JSON, so it can only
                    // be filled at run time.
                    if (!v.kind->parse)
                        Fail("", where + "a " + v.kind->name + " cannot have a value in a file");
                    v.value = v.kind->create();
                    // Parse fills the freshly created variable and answers with a description of
                    // the problem, empty when the value was accepted.
                    std::string problem = v.kind->parse(value, *v.value);
                    if (!problem.empty())
                        Fail("", where + "value " + problem);
                    v.source = BehaviorTreeAsset::Source::Value;
                } else if (key == "external" || key == "owner") {
                    // These two are flags: false is refused too, since leaving the key out already
                    // says the same.
                    if (!value.is_boolean() || !value.get<bool>())
                        Fail("", where + "\"" + key + "\" must be true when given");
                    if (key == "owner" && !v.kind->fromOwner)
                        Fail("", where + "a " + v.kind->name + " cannot be taken from the owner");
                    v.source = key == "owner" ? BehaviorTreeAsset::Source::Owner
                                              : BehaviorTreeAsset::Source::External;
                } else {
                    Fail("", where + "unknown key \"" + key + "\"");
                }
            }
            // Checked after the loop, so a declaration with both "owner" and "value" is refused
            // here instead of the last key silently winning.
            if (sources > 1)
                Fail("", where + "give at most one of \"value\", \"external\" and \"owner\"");
            _asset->_variables.push_back(std::move(v));
        }
    }

    // Names a node for error paths, for example Wait "short" or ref Attack. It runs before the
    // node is validated, so it tests each key's type and falls back to "?".
    static std::string Label(const nlohmann::json& node) {
        std::string label =
            node.contains("task") && node["task"].is_string() ? node["task"].get<std::string>()
            : node.contains("ref") && node["ref"].is_string() ? "ref " + node["ref"].get<std::string>()
                                                              : std::string("?");
        if (node.contains("name") && node["name"].is_string())
            label += " \"" + node["name"].get<std::string>() + "\"";
        return label;
    }

    // Appends the node and everything below it to the asset's list and returns the node's index,
    // which the parent stores as a child link. Index is the position among the siblings and serves
    // only the path; depth also counts refs.
    int ReadNode(const nlohmann::json& node, const std::string& parentPath, int index, int depth) {
        std::string path = node.is_object() ? Label(node) : std::string("?");
        if (!parentPath.empty())
            path = parentPath + "/" + path + "[" + std::to_string(index) + "]";
        // Tested before anything recurses, refs included, which bounds the call stack: level 64 is
        // accepted, level 65 is refused.
        if (depth > BehaviorTreeAsset::MaxDepth)
            Fail(path, "nesting deeper than " + std::to_string(BehaviorTreeAsset::MaxDepth) + " levels");
        if (!node.is_object())
            Fail(path, "a node must be an object");
        if (node.contains("ref"))
            return ReadRef(node, path, parentPath, index, depth);
        if (!node.contains("task") || !node["task"].is_string())
            Fail(path, "a node needs a \"task\" (or a \"ref\" to a subtree)");
        const std::string taskName = node["task"].get<std::string>();
        const TaskType* type = _registry.FindTask(taskName);
        if (!type)
            Fail(path, "unknown task '" + taskName + "'");
        // Counts nodes after expansion, so a short file whose subtrees refer to one another many
        // times is stopped as well.
        if (static_cast<int>(_asset->_nodes.size()) >= BehaviorTreeAsset::MaxNodes)
            Fail(path, "more than " + std::to_string(BehaviorTreeAsset::MaxNodes) + " nodes");
        // The slot is reserved before the children are read, so a parent always precedes them and
        // the root gets index 0. A root with two leaves yields 0, then 1 and 2. The declaration is
        // built in a local because reading children grows the vector, which would invalidate a
        // reference into it.
        int self = static_cast<int>(_asset->_nodes.size());
        _asset->_nodes.emplace_back();
        BehaviorTreeAsset::NodeDecl decl;
        decl.type = type;
        decl.path = path;
        std::set<std::string> seenFields;
        for (const auto& [key, value] : node.items()) {
            // These keys, and "abort" below, belong to the node itself, so a task field registered
            // under one of these names could not be set from a file.
            if (key == "task" || key == "name" || key == "comment" || key == "children")
                continue;
            if (key == "abort") {
                decl.abort = ReadAbort(value, *type, path);
                continue;
            }
            const TaskField* field = type->FindField(key);
            if (!field)
                Fail(path, "task '" + taskName + "' has no field '" + key + "'");
            decl.fields.push_back(ReadField(*field, value, path));
        }
        bool composite = type->category == TaskCategory::Composite;
        bool decorator = type->category == TaskCategory::Decorator;
        const nlohmann::json* children = node.contains("children") ? &node["children"] : nullptr;
        if (children && !children->is_array())
            Fail(path, "\"children\" must be a list of nodes");
        // A missing list and an empty one count the same, so a leaf task may carry an empty
        // "children".
        size_t count = children ? children->size() : 0;
        if (composite && count == 0)
            Fail(path, "composite '" + taskName + "' has no children");
        if (decorator && count != 1)
            Fail(path, "decorator '" + taskName + "' needs exactly one child");
        if (!composite && !decorator && count != 0)
            Fail(path, "task '" + taskName + "' takes no children");
        for (size_t i = 0; i < count; ++i)
            decl.children.push_back(ReadNode((*children)[i], path, static_cast<int>(i), depth + 1));
        _asset->_nodes[static_cast<size_t>(self)] = std::move(decl);
        return self;
    }

    // Expands a subtree where it is used and returns the index of its top node; the ref itself
    // gets no entry in the list. Two refs to the same subtree therefore produce two separate sets
    // of nodes.
    int ReadRef(const nlohmann::json& node, const std::string& path, const std::string& parentPath, int index,
                int depth) {
        // Besides "ref" only a comment is allowed, so fields cannot be mistaken for overrides of
        // the subtree.
        if (!node["ref"].is_string() || node.size() > (node.contains("comment") ? 2u : 1u))
            Fail(path, "a \"ref\" node names a subtree and nothing else");
        std::string name = node["ref"].get<std::string>();
        if (!_json.contains("subtrees") || !_json["subtrees"].contains(name))
            Fail(path, "no subtree '" + name + "'");
        // Holds the subtrees being expanded on the current branch only. A ref to A inside A is a
        // cycle, while two sibling refs to A are fine because the name is erased after each
        // expansion.
        if (_openRefs.count(name))
            Fail(path, "cycle: subtree '" + name + "' contains itself");
        _openRefs.insert(name);
        std::string refPath = parentPath.empty()
                                  ? "ref " + name
                                  : parentPath + "/ref " + name + "[" + std::to_string(index) + "]";
        // Passes index 0 because a subtree has a single top node, giving paths like Sequence/ref
        // Attack[1]/Selector[0].
        int result = ReadNode(_json["subtrees"][name], refPath, 0, depth + 1);
        _openRefs.erase(name);
        return result;
    }

    // Even "none" is refused on a task that is not a composite. A composite without the key keeps
    // AbortType::None.
    AbortType ReadAbort(const nlohmann::json& value, const TaskType& type, const std::string& path) const {
        if (type.category != TaskCategory::Composite)
            Fail(path, "only composites take \"abort\"");
        static const std::map<std::string, AbortType> names{{"none", AbortType::None},
                                                            {"self", AbortType::Self},
                                                            {"lowerPriority", AbortType::LowerPriority},
                                                            {"both", AbortType::Both}};
        auto it = value.is_string() ? names.find(value.get<std::string>()) : names.end();
        if (it == names.end())
            Fail(path, "\"abort\" must be one of none, self, lowerPriority, both");
        return it->second;
    }

    // A JSON object always means a binding to a variable; anything else is a constant for the
    // field's kind to parse.
    BehaviorTreeAsset::FieldDecl ReadField(const TaskField& field, const nlohmann::json& value,
                                           const std::string& path) {
        BehaviorTreeAsset::FieldDecl decl;
        decl.field = &field;
        std::string where = "field '" + field.name + "' ";
        if (value.is_object()) {
            if (!value.contains("var") || value.size() != 1)
                Fail(path, where + "binds a variable as {\"var\": \"name\"} (or {\"var\": null} for none)");
            const auto& var = value["var"];
            if (var.is_null()) {
                // An explicit null is kept apart from a field that is not mentioned at all, which
                // gets no FieldDecl.
                decl.sharedUnbound = true;
                return decl;
            }
            if (!var.is_string())
                Fail(path, where + "names its variable with a string");
            int index = _asset->VariableIndex(var.get<std::string>());
            if (index < 0)
                Fail(path,
                     where + "is bound to '" + var.get<std::string>() + "', which the file does not declare");
            const VariableKind& kind = *_asset->_variables[static_cast<size_t>(index)].kind;
            // Kinds are compared by address, so the field and the variable must refer to the same
            // kind object; an equal name is not enough.
            if (&kind != field.kind)
                Fail(path, where + "is a " + field.kind->name + ", but variable '" + var.get<std::string>() +
                               "' is a " + kind.name);
            decl.variable = index;
            // A use that is neither Read nor Write enters both sets, so such a field also counts
            // as a writer of its own variable.
            if (field.use != FieldUse::Write)
                _reads.emplace(index, path);
            if (field.use != FieldUse::Read)
                _written.insert(index);
            return decl;
        }
        if (!field.kind->parse)
            Fail(path, where + "is a " + field.kind->name + ": bind it to a variable");
        decl.constant = field.kind->create();
        std::string problem = field.kind->parse(value, *decl.constant);
        if (!problem.empty())
            Fail(path, where + problem);
        return decl;
    }

    // Only variables with source Default can fail: the others have a value in the file or get one
    // from outside the tree. This looks at whether a writer exists anywhere, not at whether it
    // runs before the reader.
    void CheckReads() const {
        for (const auto& [index, path] : _reads) {
            const auto& v = _asset->_variables[static_cast<size_t>(index)];
            if (v.source == BehaviorTreeAsset::Source::Default && !_written.count(index))
                Fail(path, "reads variable '" + v.name +
                               "', which nothing writes (give it a value, or mark it "
                               "external or owner)");
        }
    }

    const nlohmann::json& _json;
    const TaskRegistry& _registry;
    std::shared_ptr<BehaviorTreeAsset> _asset;
    std::set<std::string> _openRefs;
    // Variable index to the path of each node that reads it, kept so that CheckReads can name the
    // node.
    std::multimap<int, std::string> _reads;
    std::set<int> _written;
};

std::shared_ptr<const BehaviorTreeAsset> BehaviorTreeAsset::Load(const std::string& path,
                                                                 const TaskRegistry& registry) {
    // The loaded JSON is a temporary that lives until Parse returns, which is enough because the
    // asset keeps no reference to it.
    return Parse(LoadJsonFile(path), path, registry);
}

std::shared_ptr<const BehaviorTreeAsset> BehaviorTreeAsset::Parse(const nlohmann::json& json,
                                                                  const std::string& file,
                                                                  const TaskRegistry& registry) {
    return BehaviorTreeReader(json, file, registry).Read();
}

// Answers -1 for an unknown name, which callers must test before using the result as an index.
int BehaviorTreeAsset::VariableIndex(const std::string& name) const {
    for (size_t i = 0; i < _variables.size(); ++i)
        if (_variables[i].name == name)
            return static_cast<int>(i);
    return -1;
}

}  // namespace vg
