// "{0}"-style message formatting, as the game's messages are written.
#pragma once

#include <sstream>
#include <string>
#include <vector>

namespace vg {

namespace detail {
template <typename T>
std::string ToText(const T& value) {
    if constexpr (std::is_convertible_v<T, std::string>) {
        return std::string(value);
    } else {
        std::ostringstream out;
        out << value;
        return out.str();
    }
}
std::string FormatArgs(const std::string& pattern, const std::vector<std::string>& args);
}  // namespace detail

// Replaces {0}, {1}, ... with the arguments; {{ and }} stand for braces.
template <typename... Args>
std::string Format(const std::string& pattern, const Args&... args) {
    return detail::FormatArgs(pattern, {detail::ToText(args)...});
}

}  // namespace vg
