#include "engine/services/JsonFile.h"

#include <cerrno>
#include <cstring>
#include <fstream>
#include <sstream>

#include "engine/core/Errors.h"

namespace vg {

nlohmann::json ParseJson(const std::string& text, const std::string& sourceName) {
    try {
        return nlohmann::json::parse(text);
    } catch (const nlohmann::json::parse_error& e) {
        // what() carries the line and column of the fault.
        throw DataError("Malformed JSON in " + sourceName + ": " + e.what());
    } catch (const nlohmann::json::exception& e) {
        // A number too large for any type (1e999) fails the parse in its own way.
        throw DataError("Malformed JSON in " + sourceName + ": " + e.what());
    }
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
