#include "game/courses/CourseLayout.h"

#include <algorithm>
#include <optional>

#include "engine/core/Errors.h"
#include "engine/services/JsonFile.h"

namespace vg {

namespace {

constexpr int MaxCourseExtent = 4096;
constexpr double MaxYaw = 360;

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

long long CourseBox::CellCount() const {
    Vector3Int lo = Min(), hi = Max();
    return static_cast<long long>(hi.x - lo.x + 1) * (hi.y - lo.y + 1) * (hi.z - lo.z + 1);
}

CourseLayout LoadCourseLayout(const std::string& path) {
    nlohmann::json root = LoadJsonFile(path);
    if (!root.is_object())
        throw DataError(path + ": expected an object");
    CourseLayout layout;
    layout.source = path;
    if (!root.contains("spawn") || !root["spawn"].is_array() || root["spawn"].size() != 3)
        throw DataError(path + ": \"spawn\" must be three numbers");
    for (int i = 0; i < 3; ++i) {
        const nlohmann::json& v = root["spawn"][static_cast<size_t>(i)];
        if (!v.is_number())
            throw DataError(path + ": \"spawn\" must be three numbers");
        std::optional<float> coordinate = JsonFloat(v, MaxCourseExtent);
        if (!coordinate)
            throw DataError(path + ": \"spawn\" " + v.dump() + " is out of range (at most " +
                            std::to_string(MaxCourseExtent) + " either way)");
        layout.spawn[i] = *coordinate;
    }
    if (root.contains("spawnYaw")) {
        if (!root["spawnYaw"].is_number())
            throw DataError(path + ": \"spawnYaw\" must be a number");
        std::optional<float> yaw = JsonFloat(root["spawnYaw"], MaxYaw);
        if (!yaw)
            throw DataError(path + ": \"spawnYaw\" " + root["spawnYaw"].dump() +
                            " is out of range (-360 to 360 degrees)");
        layout.spawnYaw = *yaw;
    }
    if (!root.contains("boxes") || !root["boxes"].is_array())
        throw DataError(path + ": \"boxes\" must be a list");
    long long cells = 0;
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
        CourseBox box{entry["block"].get<std::string>(), ReadCell(entry["from"], where + ".from"),
                      ReadCell(entry["to"], where + ".to")};
        // Counted before anything is built: one box across the whole range would be 5 * 10^11 cells.
        cells += box.CellCount();
        if (cells > MaxCourseCells)
            throw DataError(where + ": the course would hold " + std::to_string(cells) +
                            " cells, more than the " + std::to_string(MaxCourseCells) + " a course may have");
        layout.boxes.push_back(std::move(box));
    }
    return layout;
}

}  // namespace vg
