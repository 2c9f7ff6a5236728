// A parkour course as level data: where the player starts and the boxes of blocks it is built from.
// Read from assets/levels/<name>.json:
//   { "spawn": [x, y, z], "spawnYaw": degrees,
//     "boxes": [ { "block": "stone", "from": [x, y, z], "to": [x, y, z] }, ... ],
//     optional, each entry's cells as in the boxes:
//     "checkpoints": [ { "at": cell, "cameraRotate": [pitch, yaw, roll] }, ... ]   in course order
//     "deathZones":  [ { "from": cell, "to": cell }, ... ]      besides the void under the course
//     "traps":       [ { "from": cell, "to": cell, "damage": 10, "delay": 1 }, ... ]
//     "trampolines": [ { "at": cell, "force": 15 }, ... ]
//     "finish":      { "from": cell, "to": cell },
//     "groundY":     height of the land seen far below (the void kills above it) }
// "from" and "to" are cells, both included, in any order. A checkpoint or trampoline "at" is the
// cell the player stands in: the block under it carries it.
#pragma once

#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Vector.h"

namespace vg {

struct CourseBox {
    std::string block;
    Vector3Int from;
    Vector3Int to;
    Vector3Int Min() const;
    Vector3Int Max() const;
    long long CellCount() const;
};

// Scene objects a course file may make in all: two for each block cell, and the gates, spikes,
// pads and volumes of its other entries. The whole file is counted while it is read, so a file over
// the limit is refused before anything is built.
inline constexpr long long MaxCourseObjects = 1'000'000;

struct CourseVolume {
    Vector3Int from;
    Vector3Int to;
    Vector3Int Min() const;
    Vector3Int Max() const;
    // Cells along x and z, both ends included.
    long long Width() const;
    long long Depth() const;
};

// The scene objects the course builder makes for each kind of entry; a scene test holds the
// builder to them. (The grid also groups its colliders under one object per 4 x 4 x 4 cells, a
// small share left out of the count.)
namespace CourseObjects {
inline constexpr long long PerCell = 1;            // the grid's collider object (scene blocks have none)
inline constexpr long long PerCheckpoint = 3;      // the gate volume, its pole and its flag
inline constexpr long long PerDeathZone = 1;       // the volume
inline constexpr long long PerTrapVolume = 1;      // plus its spikes, see CourseTrap::SpikeCount
inline constexpr long long SpikesPerCellSide = 2;  // rows of spikes across each cell of a trap's floor
inline constexpr long long PerTrampoline = 14;     // the pad volume and pad, the nearby volume, its panel
inline constexpr long long PerFinish = 4;          // the volume, two posts and the bar
}  // namespace CourseObjects

struct CourseCheckpoint {
    Vector3Int at;
    Vector3 cameraRotate;
};

struct CourseTrap {
    CourseVolume volume;
    int damage = 10;
    float delay = 1;
    // Spikes along the floor of the volume.
    long long SpikeCount() const;
};

struct CourseTrampoline {
    Vector3Int at;
    float force = 15;
};

struct CourseLayout {
    std::string source;  // the file it was read from, for messages about its content
    Vector3 spawn;
    float spawnYaw = 0;
    std::vector<CourseBox> boxes;
    std::vector<CourseCheckpoint> checkpoints;
    std::vector<CourseVolume> deathZones;
    std::vector<CourseTrap> traps;
    std::vector<CourseTrampoline> trampolines;
    std::optional<CourseVolume> finish;
    std::optional<float> groundY;

    // Every scene object the builder makes for the entries, block cells included.
    long long ObjectCount() const;
};

// Throws DataError naming the file and the entry at fault, and naming the entry at which the file
// would make more than MaxCourseObjects.
CourseLayout LoadCourseLayout(const std::string& path);

// The entry readers of the layout files, for levels that add entries of their own (the hub, the
// Sandbox). Each throws DataError starting with `where`.
Vector3Int ReadLayoutCell(const nlohmann::json& value, const std::string& where);
float ReadLayoutNumber(const nlohmann::json& value, const std::string& where, float min, float max);
// Three numbers, each within ±limit.
Vector3 ReadLayoutPoint(const nlohmann::json& value, const std::string& where, float limit);
// The member `name` of an object entry, which must have it.
const nlohmann::json& ReadLayoutField(const nlohmann::json& entry, const char* name,
                                      const std::string& where);
// The optional list `name` of an object: null when it is not there.
const nlohmann::json* ReadLayoutList(const nlohmann::json& entry, const char* name, const std::string& where);

}  // namespace vg
