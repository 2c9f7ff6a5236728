#include "game/courses/CourseLayout.h"

#include <algorithm>

#include "engine/core/Errors.h"
#include "engine/services/JsonFile.h"

namespace vg {

namespace {

constexpr int MaxCourseExtent = 4096;

Vector3Int ReadCell(const nlohmann::json& value, const std::string& where) {
    if (!value.is_array() || value.size() != 3)
        throw DataError(where + ": expected three whole numbers");
    int c[3];
    for (int i = 0; i < 3; ++i) {
        if (!value[i].is_number_integer())
            throw DataError(where + ": expected three whole numbers");
        long long v = value[i].get<long long>();
        if (v < -MaxCourseExtent || v > MaxCourseExtent)
            throw DataError(where + ": coordinate out of range");
        c[i] = static_cast<int>(v);
    }
    return {c[0], c[1], c[2]};
}

}  // namespace

Vector3Int CourseBox::Min() const {
    return {std::min(from.x, to.x), std::min(from.y, to.y), std::min(from.z, to.z)};
}

Vector3Int CourseBox::Max() const {
    return {std::max(from.x, to.x), std::max(from.y, to.y), std::max(from.z, to.z)};
}

CourseLayout LoadCourseLayout(const std::string& path) {
    nlohmann::json root = LoadJsonFile(path);
    if (!root.is_object())
        throw DataError(path + ": expected an object");
    CourseLayout layout;
    if (!root.contains("spawn") || !root["spawn"].is_array() || root["spawn"].size() != 3)
        throw DataError(path + ": \"spawn\" must be three numbers");
    for (const auto& v : root["spawn"])
        if (!v.is_number())
            throw DataError(path + ": \"spawn\" must be three numbers");
    layout.spawn =
        Vector3(root["spawn"][0].get<float>(), root["spawn"][1].get<float>(), root["spawn"][2].get<float>());
    if (root.contains("spawnYaw")) {
        if (!root["spawnYaw"].is_number())
            throw DataError(path + ": \"spawnYaw\" must be a number");
        layout.spawnYaw = root["spawnYaw"].get<float>();
    }
    if (!root.contains("boxes") || !root["boxes"].is_array())
        throw DataError(path + ": \"boxes\" must be a list");
    int index = 0;
    for (const auto& entry : root["boxes"]) {
        std::string where = path + ": boxes[" + std::to_string(index++) + "]";
        if (!entry.is_object())
            throw DataError(where + ": expected an object");
        if (!entry.contains("block") || !entry["block"].is_string() ||
            entry["block"].get<std::string>().empty())
            throw DataError(where + ": \"block\" must name a block");
        if (!entry.contains("from") || !entry.contains("to"))
            throw DataError(where + ": needs \"from\" and \"to\"");
        layout.boxes.push_back({entry["block"].get<std::string>(), ReadCell(entry["from"], where + ".from"),
                                ReadCell(entry["to"], where + ".to")});
    }
    return layout;
}

}  // namespace vg
