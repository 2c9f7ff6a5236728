// The Sandbox's world as level data: where the player starts, the area open to building, the scene
// blocks (the floor, the house, the trees, the pyramid, the range's wall), the practice targets, the
// props, the items lying about and the starting inventory. Read from assets/levels/sandbox.json:
//   { "spawn": [x, y, z], "spawnYaw": degrees,
//     "buildArea": [x, y, z],        cells along each axis of the box around the origin open to building
//     "boxes": [ { "block": "stone", "from": cell, "to": cell },      painted in order, later over earlier;
//                { "carve": true, "from": cell, "to": cell }, ... ]  a carve empties its cells again
//     optional:
//     "props":   [ { "name": "Bed", "mesh": "bed", "at": point, "yaw": degrees }, ... ]
//     "targets": { "yaw": degrees, "feet": [point, ...] }             where each practice target stands
//     "drops":   [ { "item": "diamond", "at": point }, ... ]          items lying about, to be collected
//     "startItems": [ { "item": "grass", "count": 64 }, ... ] }       the inventory, slot by slot
// "from" and "to" are cells, both included, in any order; points are three numbers.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "engine/core/Vector.h"
#include "game/courses/CourseLayout.h"

namespace vg {

struct SandboxProp {
    std::string name;
    std::string mesh;
    Vector3 at;
    float yaw = 0;
};

struct SandboxDrop {
    std::string item;
    Vector3 at;
};

struct SandboxLevel {
    std::string source;  // the file it was read from, for messages about its content
    Vector3 spawn;
    float spawnYaw = 0;
    Vector3Int buildArea;
    // In painting order; a box with no block is a carve.
    std::vector<CourseBox> boxes;
    std::vector<SandboxProp> props;
    float targetsYaw = 0;
    std::vector<Vector3> targets;
    std::vector<SandboxDrop> drops;
    // Item id and how many of it, added one by one in this order.
    std::vector<std::pair<std::string, int>> startItems;
};

// Largest level: cells painted by all boxes together (carves included), and how many entries each
// list may hold (each target, prop and drop is a few scene objects of its own).
inline constexpr long long MaxSandboxPaintedCells = 2'000'000;
inline constexpr int MaxSandboxEntries = 256;
inline constexpr int MaxSandboxBuildArea = 2048;
inline constexpr int MaxSandboxStartCount = 1000;

// Throws DataError naming the file and the entry at fault.
SandboxLevel LoadSandboxLevel(const std::string& path);
// The same from text that came from sourceName.
SandboxLevel ParseSandboxLevel(const std::string& text, const std::string& sourceName);

}  // namespace vg
