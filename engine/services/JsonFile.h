// Reading JSON data files; any failure becomes a DataError naming the file.
#pragma once

#include <nlohmann/json.hpp>
#include <string>

namespace vg {

// Throws DataError with the path, and for bad syntax the line, column and what was expected.
nlohmann::json LoadJsonFile(const std::string& path);
// Parses text that came from `sourceName` (a path or a description), with the same errors.
nlohmann::json ParseJson(const std::string& text, const std::string& sourceName);

}  // namespace vg
