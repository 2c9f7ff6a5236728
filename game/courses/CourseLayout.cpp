/*
 * Turns a course's JSON into a CourseLayout and checks values as it goes. LoadCourseLayout reads
 * the required spawn and boxes first, then the optional lists, ground height and finish. Entries
 * go through the ReadLayout helpers, which throw DataError with the path of the faulty value, so a
 * caller gets a complete layout or an exception. As entries are read, their object costs go into
 * one running total, and loading stops at the entry that takes it over MaxCourseObjects.
 * ObjectCount sums the same costs from a finished layout.
 */
#include "game/courses/CourseLayout.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "engine/core/Errors.h"
#include "engine/services/JsonFile.h"

namespace vg {

namespace {

// Bounds a cell coordinate either way, so a side spans at most 8193 cells. The largest box, 8193
// cubed, is about 5.5 * 10^11 cells, which fits a long long but not an int.
constexpr int MaxCourseExtent = 4096;
constexpr double MaxYaw = 360;

}  // namespace

// Only JSON integers pass: 3.0 is refused although it is whole. Both ends of the range, -4096 and
// 4096, are accepted.
Vector3Int ReadLayoutCell(const nlohmann::json& value, const std::string& where) {
    if (!value.is_array() || value.size() != 3)
        throw DataError(where + ": expected three whole numbers");
    int c[3];
    for (int i = 0; i < 3; ++i) {
        if (!value[i].is_number_integer())
            throw DataError(where + ": expected three whole numbers");
        long long v = value[i].get<long long>();
        // Tested on the 64-bit value, because narrowing first could bring a large number back into
        // range: 4294967301 would become 5 in a 32-bit int.
        if (v < -MaxCourseExtent || v > MaxCourseExtent)
            throw DataError(where + ": coordinate out of range");
        c[i] = static_cast<int>(v);
    }
    return {c[0], c[1], c[2]};
}

// Both limits are inclusive and are compared in double. Since they are floats themselves, rounding
// an accepted value to float cannot carry it past them.
float ReadLayoutNumber(const nlohmann::json& value, const std::string& where, float min, float max) {
    if (!value.is_number())
        throw DataError(where + ": expected a number");
    double v = value.get<double>();
    // NaN makes both comparisons false, so it needs the isfinite test to be refused.
    if (!std::isfinite(v) || v < min || v > max)
        throw DataError(where + ": number out of range");
    return static_cast<float>(v);
}

Vector3 ReadLayoutPoint(const nlohmann::json& value, const std::string& where, float limit) {
    if (!value.is_array() || value.size() != 3)
        throw DataError(where + ": expected three numbers");
    return Vector3(ReadLayoutNumber(value[0], where, -limit, limit),
                   ReadLayoutNumber(value[1], where, -limit, limit),
                   ReadLayoutNumber(value[2], where, -limit, limit));
}

// The result refers into `entry` and is valid only as long as that JSON value lives and is not
// changed.
const nlohmann::json& ReadLayoutField(const nlohmann::json& entry, const char* name,
                                      const std::string& where) {
    if (!entry.is_object())
        throw DataError(where + ": expected an object");
    // Must come before the lookup: on a const object, operator[] with a missing key is undefined
    // behaviour rather than an error.
    if (!entry.contains(name))
        throw DataError(where + ": needs \"" + name + "\"");
    return entry[name];
}

const nlohmann::json* ReadLayoutList(const nlohmann::json& entry, const char* name,
                                     const std::string& where) {
    // contains() is also false when `entry` is not an object, so such a value gives null here
    // instead of an error. Callers that need an object check that themselves.
    if (!entry.contains(name))
        return nullptr;
    if (!entry[name].is_array())
        throw DataError(where + ": \"" + name + "\" must be a list");
    return &entry[name];
}

namespace {

CourseVolume ReadVolume(const nlohmann::json& entry, const std::string& where) {
    return {ReadLayoutCell(ReadLayoutField(entry, "from", where), where + ".from"),
            ReadLayoutCell(ReadLayoutField(entry, "to", where), where + ".to")};
}

// Calls read(entry, "<path>: <name>[i]") for each entry of the optional list `name`.
template <typename Read>
void ReadList(const nlohmann::json& root, const char* name, const std::string& path, Read read) {
    const nlohmann::json* list = ReadLayoutList(root, name, path);
    if (!list)
        return;
    int index = 0;
    for (const auto& entry : *list) {
        // The position goes into the message, counted from 0: the second trap is reported as
        // "<path>: traps[1]".
        std::string where = path + ": " + name + "[" + std::to_string(index++) + "]";
        if (!entry.is_object())
            throw DataError(where + ": expected an object");
        read(entry, where);
    }
}

}  // namespace

// The corners may come in any order, so each axis is sorted on its own. From (3, 0, 5) to (1, 2,
// 5) gives Min (1, 0, 5) and Max (3, 2, 5), where neither result is one of the given corners.
Vector3Int CourseVolume::Min() const {
    return {std::min(from.x, to.x), std::min(from.y, to.y), std::min(from.z, to.z)};
}

Vector3Int CourseVolume::Max() const {
    return {std::max(from.x, to.x), std::max(from.y, to.y), std::max(from.z, to.z)};
}

long long CourseVolume::Width() const {
    // The + 1 counts both end cells: x from 1 to 3 is 3 cells, and equal ends still give 1.
    return static_cast<long long>(Max().x) - Min().x + 1;
}

long long CourseVolume::Depth() const {
    return static_cast<long long>(Max().z) - Min().z + 1;
}

// Spikes cover the floor only, so the height of the volume does not matter. A trap 3 cells wide
// and 2 deep has 3 * 2 = 6 spikes along x and 2 * 2 = 4 along z, 24 in all.
long long CourseTrap::SpikeCount() const {
    return volume.Width() * CourseObjects::SpikesPerCellSide * volume.Depth() *
           CourseObjects::SpikesPerCellSide;
}

// Uses the same cost per entry as the count in LoadCourseLayout. A change to one must be made in
// the other, or the limit would be checked against a different number than the one reported here.
long long CourseLayout::ObjectCount() const {
    long long objects = 0;
    for (const CourseBox& box : boxes)
        objects += box.CellCount() * CourseObjects::PerCell;
    objects += static_cast<long long>(checkpoints.size()) * CourseObjects::PerCheckpoint;
    objects += static_cast<long long>(deathZones.size()) * CourseObjects::PerDeathZone;
    for (const CourseTrap& trap : traps)
        objects += CourseObjects::PerTrapVolume + trap.SpikeCount();
    objects += static_cast<long long>(trampolines.size()) * CourseObjects::PerTrampoline;
    if (finish)
        objects += CourseObjects::PerFinish;
    return objects;
}

Vector3Int CourseBox::Min() const {
    return {std::min(from.x, to.x), std::min(from.y, to.y), std::min(from.z, to.z)};
}

Vector3Int CourseBox::Max() const {
    return {std::max(from.x, to.x), std::max(from.y, to.y), std::max(from.z, to.z)};
}

long long CourseBox::CellCount() const {
    Vector3Int lo = Min(), hi = Max();
    // The cast on the first factor makes the whole product 64-bit. Corners (3, 0, 5) and (1, 2, 5)
    // give 3 * 3 * 1 = 9 cells.
    return static_cast<long long>(hi.x - lo.x + 1) * (hi.y - lo.y + 1) * (hi.z - lo.z + 1);
}

CourseLayout LoadCourseLayout(const std::string& path) {
    nlohmann::json root = LoadJsonFile(path);
    if (!root.is_object())
        throw DataError(path + ": expected an object");
    CourseLayout layout;
    layout.source = path;
    // `root` is not const, so operator[] on a missing key would insert a null. Testing contains()
    // first avoids that.
    if (!root.contains("spawn") || !root["spawn"].is_array() || root["spawn"].size() != 3)
        throw DataError(path + ": \"spawn\" must be three numbers");
    for (int i = 0; i < 3; ++i) {
        const nlohmann::json& v = root["spawn"][static_cast<size_t>(i)];
        if (!v.is_number())
            throw DataError(path + ": \"spawn\" must be three numbers");
        // Unlike a cell, the spawn may have fractions, within the same extent as the cells.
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
    // Counted entry by entry before anything is built: one box across the whole range would be
    // 5 * 10^11 cells, one trap across it 2.7 * 10^8 spikes.
    long long objects = 0;
    // Shared by the entry kinds below, so the limit applies to their sum and not to each list. The
    // total cannot overflow: it is at most MaxCourseObjects before an addition, and one entry adds
    // at most about 5.5 * 10^11.
    auto count = [&](long long made, const std::string& where) {
        objects += made;
        if (objects > MaxCourseObjects)
            throw DataError(where + ": the course would make " + std::to_string(objects) +
                            " objects (block cells, spikes, gates, pads and volumes), more than the " +
                            std::to_string(MaxCourseObjects) + " a course may have");
    };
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
        CourseBox box{entry["block"].get<std::string>(), ReadLayoutCell(entry["from"], where + ".from"),
                      ReadLayoutCell(entry["to"], where + ".to")};
        // Has to come before the push_back, which moves the box away.
        count(box.CellCount() * CourseObjects::PerCell, where);
        layout.boxes.push_back(std::move(box));
    }
    ReadList(root, "checkpoints", path, [&](const nlohmann::json& entry, const std::string& where) {
        CourseCheckpoint point{ReadLayoutCell(ReadLayoutField(entry, "at", where), where + ".at"), Vector3()};
        if (entry.contains("cameraRotate"))
            point.cameraRotate = ReadLayoutPoint(entry["cameraRotate"], where + ".cameraRotate", 360);
        count(CourseObjects::PerCheckpoint, where);
        layout.checkpoints.push_back(point);
    });
    ReadList(root, "deathZones", path, [&](const nlohmann::json& entry, const std::string& where) {
        layout.deathZones.push_back(ReadVolume(entry, where));
        count(CourseObjects::PerDeathZone, where);
    });
    ReadList(root, "traps", path, [&](const nlohmann::json& entry, const std::string& where) {
        // Damage and delay keep the defaults of CourseTrap, 10 and 1, when the entry leaves them
        // out.
        CourseTrap trap{ReadVolume(entry, where)};
        if (entry.contains("damage"))
            trap.damage = static_cast<int>(ReadLayoutNumber(entry["damage"], where + ".damage", 0, 1000000));
        if (entry.contains("delay"))
            trap.delay = ReadLayoutNumber(entry["delay"], where + ".delay", 0, 3600);
        // The volume is counted along with its spikes: a trap of 3 by 2 cells adds 1 + 24 = 25.
        count(CourseObjects::PerTrapVolume + trap.SpikeCount(), where);
        layout.traps.push_back(trap);
    });
    ReadList(root, "trampolines", path, [&](const nlohmann::json& entry, const std::string& where) {
        CourseTrampoline trampoline{ReadLayoutCell(ReadLayoutField(entry, "at", where), where + ".at")};
        if (entry.contains("force"))
            trampoline.force = ReadLayoutNumber(entry["force"], where + ".force", 0, 1000);
        count(CourseObjects::PerTrampoline, where);
        layout.trampolines.push_back(trampoline);
    });
    if (root.contains("groundY"))
        layout.groundY =
            ReadLayoutNumber(root["groundY"], path + ": groundY", -MaxCourseExtent, MaxCourseExtent);
    if (root.contains("finish")) {
        // ReadList does not handle this single entry, so the check that it is an object comes from
        // ReadLayoutField inside ReadVolume.
        layout.finish = ReadVolume(root["finish"], path + ": finish");
        count(CourseObjects::PerFinish, path + ": finish");
    }
    return layout;
}

}  // namespace vg
