// Reading JSON data files; any failure becomes a DataError naming the file.
#pragma once

#include <nlohmann/json.hpp>
#include <optional>
#include <string>

namespace vg {

// Throws DataError with the path, and for bad syntax the line, column and what was expected.
nlohmann::json LoadJsonFile(const std::string& path);
// A JSON number as a float when it lies within ±limit (which stays finite as a float); nothing
// for other values, so that level and item data never narrow 1e300 to infinity.
std::optional<float> JsonFloat(const nlohmann::json& value, double limit);
// Parses text that came from `sourceName` (a path or a description), with the same errors.
nlohmann::json ParseJson(const std::string& text, const std::string& sourceName);

}  // namespace vg
