// The BedWars map as level data: the blocks of the islands, each team's island (bed, spawn point,
// colour, shop area and generators), the side and middle islands with theirs, and the predefined
// bridge routes between islands that the bots walk. Read from assets/levels/bedwars.json:
//   { "voidY": -24,                                  the death zone's height under the map
//     "boxes": [ { "block": "wool_red", "from": cell, "to": cell }, ... ]     as the courses'
//     "teams": [ { "id": "red", "name": "Red", "color": [r, g, b],    0-255; entry 0 is the player's
//                  "island": point, "spawn": point, "spawnYaw": degrees,
//                  "bed": cell,                      the bed covers it and the cell after it along +z
//                  "shop": point, "keeperYaw": degrees,     the shop area's centre and its keeper
//                  "generators": [ { "item": "iron", "at": point, "interval": 1, "capacity": 32 } ] } ],
//     "sideIslands": [ { "id": "south", "island": point, "generators": [...] } ],
//     "middleIsland": { "id": "middle", "island": point, "points": [point, ...], "generators": [...] },
//     "paths": [ { "from": id, "to": id,
//                  "runs": [ { "start": cell, "length": 14, "alongZ": false }, ... ] } ] }
// Cells are three whole numbers, points three numbers; a run goes along +x (or +z) from its start,
// one unit above it, |length| + 1 waypoints; a negative length runs along -x (or -z).
#pragma once

#include <string>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Vector.h"
#include "game/courses/CourseLayout.h"

namespace vg {

struct BedWarsGenerator {
    std::string item;
    Vector3 at;
    float interval = 1;
    int capacity = 32;
};

struct BedWarsIsland {
    std::string id;
    Vector3 point;
    std::vector<BedWarsGenerator> generators;
};

struct BedWarsTeamLayout {
    BedWarsIsland island;
    std::string name;
    Color color = Color::White();
    Vector3 spawn;
    float spawnYaw = 0;
    Vector3Int bed;
    Vector3 shop;
    float keeperYaw = 0;
};

struct BedWarsPathRun {
    Vector3Int start;
    int length = 1;  // negative: towards -x or -z
    bool alongZ = false;
};

struct BedWarsPath {
    std::string from, to;
    std::vector<BedWarsPathRun> runs;
};

struct BedWarsLayout {
    std::string source;  // the file it was read from, for messages about its content
    float voidY = -24;
    std::vector<CourseBox> boxes;
    std::vector<BedWarsTeamLayout> teams;
    std::vector<BedWarsIsland> sideIslands;
    BedWarsIsland middleIsland;
    std::vector<Vector3> middlePoints;
    std::vector<BedWarsPath> paths;
};

// Largest map: cells of all boxes together, and how far from the origin anything may lie.
inline constexpr long long MaxBedWarsCells = 2'000'000;
inline constexpr int MaxBedWarsExtent = 1024;
inline constexpr int MaxBedWarsTeams = 8;

// Throws DataError naming the file and the entry at fault.
BedWarsLayout LoadBedWarsLayout(const std::string& path);
// The same from text that came from sourceName.
BedWarsLayout ParseBedWarsLayout(const std::string& text, const std::string& sourceName);

}  // namespace vg
