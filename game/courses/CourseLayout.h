// A parkour course as level data: where the player starts and the boxes of blocks it is built from.
// Read from assets/levels/<name>.json:
//   { "spawn": [x, y, z], "spawnYaw": degrees,
//     "boxes": [ { "block": "stone", "from": [x, y, z], "to": [x, y, z] }, ... ] }
// "from" and "to" are cells, both included, in any order.
#pragma once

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

struct CourseLayout {
    std::string source;  // the file it was read from, for messages about its content
    Vector3 spawn;
    float spawnYaw = 0;
    std::vector<CourseBox> boxes;
};

// Throws DataError naming the file and the entry at fault.
CourseLayout LoadCourseLayout(const std::string& path);

}  // namespace vg
