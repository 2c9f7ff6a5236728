// The hub as level data: the island's boxes of blocks and the spawn (read as a course's are), the
// four portals, the floating islets that drift to and fro, and the showcase figure.
// Read from assets/levels/hub.json:
//   { "spawn": [x, y, z], "spawnYaw": degrees, "boxes": [ ... as a course's ... ],
//     "portals":  [ { "mode": "BedWars", "at": cell }, ... ]   one each for BedWars, Sandbox, OnlyUp, Obby;
//                 "at" is the floor cell of the portal's opening (3 wide along x, 4 high)
//     "floaters": [ { "block": "grass", "from": cell, "to": cell, "travel": [dx, dy, dz], "seconds": 4 } ],
//     "showcase": { "at": cell, "yaw": degrees } }   optional: the figure a drag turns
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "game/courses/CourseLayout.h"

namespace vg::scenes {

inline constexpr const char* HubModes[] = {"BedWars", "Sandbox", "OnlyUp", "Obby"};

struct HubPortal {
    std::string mode;
    Vector3Int at;
};

struct HubFloater {
    std::string block;
    Vector3Int from;
    Vector3Int to;
    Vector3 travel;
    float seconds = 4;
};

struct HubShowcase {
    Vector3Int at;
    float yaw = 0;
};

struct HubLayout {
    CourseLayout ground;
    // In the order of HubModes.
    std::vector<HubPortal> portals;
    std::vector<HubFloater> floaters;
    std::optional<HubShowcase> showcase;
};

// Cells a floater may hold: they are drawn one by one, not as a chunk.
inline constexpr long long MaxFloaterCells = 64;

// Throws DataError naming the file and the entry at fault.
HubLayout LoadHubLayout(const std::string& path);

}  // namespace vg::scenes
