#include "engine/services/JsonFile.h"

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstring>
#include <fstream>
#include <limits>
#include <sstream>
#include <utility>
#include <vector>

#include "engine/core/Errors.h"

namespace vg {

namespace {

using nlohmann::json;

// Builds the document from the parser's events and refuses a key an object already holds. The
// parser's own duplicate hook (a parse callback) rescans the enclosing array whenever an object
// ends, which makes long lists of objects quadratic; here each key costs one lookup in its object.
class DomWithoutRepeatedKeys {
public:
    DomWithoutRepeatedKeys(json& root, const std::string& sourceName)
        : _root(root), _sourceName(sourceName) {}

    bool null() { return Value(nullptr); }
    bool boolean(bool v) { return Value(v); }
    bool number_integer(json::number_integer_t v) { return Value(v); }
    bool number_unsigned(json::number_unsigned_t v) { return Value(v); }
    bool number_float(json::number_float_t v, const json::string_t&) { return Value(v); }
    bool string(json::string_t& v) { return Value(std::move(v)); }
    bool binary(json::binary_t& v) { return Value(std::move(v)); }
    bool start_object(std::size_t) {
        _open.push_back(Place(json::value_t::object));
        return true;
    }
    bool key(json::string_t& key) {
        json& object = *_open.back();
        if (object.contains(key))
            throw DataError("Malformed JSON in " + _sourceName + ": the key \"" + key +
                            "\" appears twice in one object");
        _member = &object[key];
        return true;
    }
    bool end_object() {
        _open.pop_back();
        return true;
    }
    bool start_array(std::size_t) {
        _open.push_back(Place(json::value_t::array));
        return true;
    }
    bool end_array() {
        _open.pop_back();
        return true;
    }
    template <class Exception>
    bool parse_error(std::size_t, const std::string&, const Exception& error) {
        throw error;
    }

private:
    template <typename V>
    bool Value(V&& v) {
        Place(std::forward<V>(v));
        return true;
    }
    // Puts a value where the document expects the next one and answers where it went.
    template <typename V>
    json* Place(V&& v) {
        if (_open.empty()) {
            _root = json(std::forward<V>(v));
            return &_root;
        }
        json& parent = *_open.back();
        if (parent.is_array()) {
            parent.push_back(json(std::forward<V>(v)));
            return &parent.back();
        }
        *_member = json(std::forward<V>(v));
        return _member;
    }

    json& _root;
    const std::string& _sourceName;
    std::vector<json*> _open;  // the arrays and objects being filled, innermost last
    json* _member = nullptr;   // the member the last key made
};

}  // namespace

nlohmann::json ParseJson(const std::string& text, const std::string& sourceName) {
    // The parser would keep the last of two equal keys and drop the first without a word.
    nlohmann::json root;
    DomWithoutRepeatedKeys dom(root, sourceName);
    try {
        nlohmann::json::sax_parse(text, &dom);
    } catch (const nlohmann::json::exception& e) {
        // what() carries the line and column of a syntax fault, and the text of a number too large
        // for a double.
        throw DataError("Malformed JSON in " + sourceName + ": " + e.what());
    }
    return root;
}

std::optional<float> JsonFloat(const nlohmann::json& value, double limit) {
    if (!value.is_number())
        return std::nullopt;
    double v = value.get<double>();
    if (!(std::fabs(v) <= std::min(limit, static_cast<double>(std::numeric_limits<float>::max()))))
        return std::nullopt;
    return static_cast<float>(v);
}

nlohmann::json LoadJsonFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in)
        throw DataError("Cannot open JSON file " + path + ": " + std::strerror(errno));
    std::ostringstream text;
    text << in.rdbuf();
    if (in.bad())
        throw DataError("Cannot read JSON file " + path);
    return ParseJson(text.str(), path);
}

}  // namespace vg
