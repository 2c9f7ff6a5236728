/*
 * Fills numbered placeholders in a single left-to-right pass. Inserted arguments are not scanned
 * again, so braces inside them stay as text.
 */
#include "engine/core/Format.h"

#include <cctype>

namespace vg::detail {

std::string FormatArgs(const std::string& pattern, const std::vector<std::string>& args) {
    std::string out;
    out.reserve(pattern.size());
    for (size_t i = 0; i < pattern.size(); ++i) {
        char c = pattern[i];
        // Doubled braces are tested before placeholders, so "{{0}" gives "{0}" instead of an
        // argument.
        if (c == '{' && i + 1 < pattern.size() && pattern[i + 1] == '{') {
            out += '{';
            ++i;
        } else if (c == '}' && i + 1 < pattern.size() && pattern[i + 1] == '}') {
            out += '}';
            ++i;
        } else if (c == '{') {
            size_t close = pattern.find('}', i);
            std::string index = close == std::string::npos ? "" : pattern.substr(i + 1, close - i - 1);
            bool digits = !index.empty();
            for (char d : index)
                digits = digits && std::isdigit(static_cast<unsigned char>(d));
            // The argument count serves as an invalid index: malformed placeholders fail the next
            // test and their brace is copied literally.
            size_t n = digits ? std::stoul(index) : args.size();
            if (n < args.size()) {
                out += args[n];
                i = close;
            } else {
                out += c;
            }
        } else {
            out += c;
        }
    }
    return out;
}

}  // namespace vg::detail
