// Named tree variables and the task fields bound to them: a field reads and writes the variable
// it is bound to, or its own value when it is a constant.
#pragma once

#include <string>
#include <utility>

namespace vg {

struct VariableKind;

// One named value of a tree's blackboard.
class Variable {
public:
    explicit Variable(const VariableKind& kind) : _kind(&kind) {}
    virtual ~Variable() = default;
    Variable(const Variable&) = delete;
    Variable& operator=(const Variable&) = delete;

    const VariableKind& Kind() const { return *_kind; }
    const std::string& Name() const { return _name; }
    void SetName(std::string name) { _name = std::move(name); }
    // Set once anything wrote it: the owner before the start, a task, or the tree file's value.
    bool Written() const { return _written; }
    void MarkWritten() { _written = true; }

private:
    const VariableKind* _kind;
    std::string _name;
    bool _written = false;
};

template <typename T>
class TypedVariable final : public Variable {
public:
    explicit TypedVariable(const VariableKind& kind) : Variable(kind) {}
    T value{};
};

// A task field. Bound: reads and writes the tree variable. Marked as shared but bound to no
// variable: reads the default and remembers that it was left unbound.
template <typename T>
class Shared {
public:
    Shared() = default;
    Shared(T value) : _local(std::move(value)) {}

    const T& Value() const { return _variable ? _variable->value : _local; }
    void SetValue(T value) {
        if (_variable) {
            _variable->value = std::move(value);
            _variable->MarkWritten();
        } else {
            _local = std::move(value);
        }
    }
    bool IsShared() const { return _variable != nullptr || _sharedUnbound; }
    bool IsNone() const { return _sharedUnbound; }
    const TypedVariable<T>* Bound() const { return _variable; }

    void Bind(TypedVariable<T>* variable) {
        _variable = variable;
        _sharedUnbound = false;
    }
    void MarkSharedUnbound() {
        _variable = nullptr;
        _sharedUnbound = true;
    }

private:
    TypedVariable<T>* _variable = nullptr;
    T _local{};
    bool _sharedUnbound = false;
};

}  // namespace vg
