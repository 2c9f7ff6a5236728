// One number for the state a replay must reproduce: the scene, the player's position and health,
// and every block of the grid. Recordings carry it every second; a replay that computes another
// has departed from the run it replays.
#pragma once

#include <cstdint>
#include <string>

namespace vg {
class Scene;
}

namespace vg::scenes {

uint64_t GameChecksum(const Scene& scene, const std::string& sceneName);

}  // namespace vg::scenes
