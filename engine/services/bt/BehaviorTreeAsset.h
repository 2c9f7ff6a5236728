// A tree file read and checked: its variables, and its nodes with each field bound to a variable
// or a constant. Shared by every tree made from it; each tree builds its own tasks from it.
#pragma once

#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <vector>

#include "engine/services/bt/Composites.h"
#include "engine/services/bt/TaskRegistry.h"

namespace vg {

class BehaviorTreeAsset {
public:
    // Nesting and size limits: deeper or larger files are refused, not walked.
    static constexpr int MaxDepth = 64;
    static constexpr int MaxNodes = 4096;
    // Constants beyond this are refused (a float field of 1e40 is a typo, not a radius).
    static constexpr double MaxNumber = 1.0e6;

    enum class Source { Default, Value, External, Owner };
    struct VariableDecl {
        std::string name;
        const VariableKind* kind = nullptr;
        Source source = Source::Default;
        std::shared_ptr<Variable> value;
    };
    struct FieldDecl {
        const TaskField* field = nullptr;
        int variable = -1;
        bool sharedUnbound = false;
        std::shared_ptr<Variable> constant;
    };
    struct NodeDecl {
        const TaskType* type = nullptr;
        std::string path;
        AbortType abort = AbortType::None;
        std::vector<FieldDecl> fields;
        std::vector<int> children;
    };

    // Throws DataError naming the file and, for a bad node, the node's path.
    static std::shared_ptr<const BehaviorTreeAsset> Load(const std::string& path,
                                                         const TaskRegistry& registry);
    static std::shared_ptr<const BehaviorTreeAsset> Parse(const nlohmann::json& json, const std::string& file,
                                                          const TaskRegistry& registry);

    const std::string& File() const { return _file; }
    const std::vector<VariableDecl>& Variables() const { return _variables; }
    const std::vector<NodeDecl>& Nodes() const { return _nodes; }
    int VariableIndex(const std::string& name) const;
    // The root is node 0.
    bool RestartWhenComplete() const { return _restartWhenComplete; }

private:
    friend class BehaviorTreeReader;
    std::string _file;
    std::vector<VariableDecl> _variables;
    std::vector<NodeDecl> _nodes;
    bool _restartWhenComplete = true;
};

}  // namespace vg
