// Error types raised for broken preconditions; game code never catches them.
#pragma once

#include <stdexcept>
#include <string>

namespace vg {

class InvalidOperationException : public std::logic_error {
public:
    explicit InvalidOperationException(const std::string& message = "Operation is not valid")
        : std::logic_error(message) {}
};

// Names the offending argument, optionally with a short text.
class ArgumentOutOfRangeException : public std::out_of_range {
public:
    explicit ArgumentOutOfRangeException(std::string paramName, const std::string& message = "")
        : std::out_of_range(message.empty() ? "Argument out of range: " + paramName
                                            : message + " (" + paramName + ")"),
          _paramName(std::move(paramName)) {}
    const std::string& ParamName() const { return _paramName; }

private:
    std::string _paramName;
};

// An index outside a fixed array's bounds.
class IndexOutOfRangeException : public std::out_of_range {
public:
    explicit IndexOutOfRangeException(
        const std::string& message = "Index was outside the bounds of the array.")
        : std::out_of_range(message) {}
};

class ArgumentException : public std::invalid_argument {
public:
    explicit ArgumentException(const std::string& message) : std::invalid_argument(message) {}
};

class NullReferenceException : public std::logic_error {
public:
    explicit NullReferenceException(const std::string& message = "Object reference not set")
        : std::logic_error(message) {}
};

// A key added twice to a keyed collection.
class DuplicateKeyException : public ArgumentException {
public:
    explicit DuplicateKeyException(const std::string& key)
        : ArgumentException("An item with the same key has already been added. Key: " + key), _key(key) {}
    const std::string& Key() const { return _key; }

private:
    std::string _key;
};

// Bad data read from assets or stored files.
class DataError : public std::runtime_error {
public:
    explicit DataError(const std::string& message) : std::runtime_error(message) {}
};

}  // namespace vg
