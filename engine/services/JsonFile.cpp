#include "engine/services/JsonFile.h"

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstring>
#include <fstream>
#include <limits>
#include <set>
#include <sstream>
#include <vector>

#include "engine/core/Errors.h"

namespace vg {

nlohmann::json ParseJson(const std::string& text, const std::string& sourceName) {
    // The parser would keep the last of two equal keys and drop the first without a word.
    std::vector<std::set<std::string>> keysOfOpenObjects;
    auto refuseDuplicateKeys = [&](int, nlohmann::json::parse_event_t event, nlohmann::json& parsed) {
        using Event = nlohmann::json::parse_event_t;
        if (event == Event::object_start)
            keysOfOpenObjects.emplace_back();
        else if (event == Event::object_end && !keysOfOpenObjects.empty())
            keysOfOpenObjects.pop_back();
        else if (event == Event::key && !keysOfOpenObjects.empty() &&
                 !keysOfOpenObjects.back().insert(parsed.get<std::string>()).second)
            throw DataError("Malformed JSON in " + sourceName + ": the key \"" + parsed.get<std::string>() +
                            "\" appears twice in one object");
        return true;
    };
    try {
        return nlohmann::json::parse(text, refuseDuplicateKeys);
    } catch (const nlohmann::json::exception& e) {
        // what() carries the line and column of a syntax fault, and the text of a number too large
        // for a double.
        throw DataError("Malformed JSON in " + sourceName + ": " + e.what());
    }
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
