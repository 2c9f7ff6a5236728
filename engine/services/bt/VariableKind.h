// A kind of tree variable: its name in tree files, its C++ type, how a constant of it is read
// from a tree file and how it is taken from the tree's owner.
#pragma once

#include <functional>
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <typeindex>

namespace vg {

class Variable;
class GameObject;

struct VariableKind {
    std::string name;
    std::type_index type = typeid(void);
    std::function<std::unique_ptr<Variable>()> create;
    // Reads a constant into the variable; answers the problem, or an empty string. Empty when
    // the kind has no constants (references to scene objects).
    std::function<std::string(const nlohmann::json&, Variable&)> parse;
    // Fills the variable from the owner (its components, or its nodes under a child named after
    // the variable). Empty when the kind cannot.
    std::function<void(GameObject& owner, const std::string& variableName, Variable&)> fromOwner;
    // Copies the value of one variable of this kind into another.
    std::function<void(const Variable&, Variable&)> copy;
};

}  // namespace vg
