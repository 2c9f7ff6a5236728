// The Sandbox scene: a test build of blocks (a grass floor with stone, planks, glass and sand
// structures) and the player with a 33-slot inventory, its hotbar and panel, and items to pick up.
#pragma once

#include "scenes/GameServices.h"

namespace vg {
class Scene;
}

namespace vg::scenes {
// Settings keys of the Sandbox's saved build and of the play time kept across runs.
inline constexpr const char* SandboxGridSaveKey = "SandboxGridSaveKey";

void BuildSandboxScene(Scene& scene, GameServices& services);
}  // namespace vg::scenes
