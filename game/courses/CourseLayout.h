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

// Cells a course may hold in all its boxes together.
inline constexpr long long MaxCourseCells = 4'000'000;

struct CourseVolume {
    Vector3Int from;
    Vector3Int to;
    Vector3Int Min() const;
    Vector3Int Max() const;
};

struct CourseCheckpoint {
    Vector3Int at;
    Vector3 cameraRotate;
};

struct CourseTrap {
    CourseVolume volume;
    int damage = 10;
    float delay = 1;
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
};

// Throws DataError naming the file and the entry at fault.
CourseLayout LoadCourseLayout(const std::string& path);

// The entry readers of the layout files, for levels that add entries of their own (the hub). Each
// throws DataError starting with `where`.
Vector3Int ReadLayoutCell(const nlohmann::json& value, const std::string& where);
float ReadLayoutNumber(const nlohmann::json& value, const std::string& where, float min, float max);

}  // namespace vg
