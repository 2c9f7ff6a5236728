// The Sandbox scene: the world of assets/levels/sandbox.json (a grass floor with a house, trees, a
// sand pyramid and a shooting range) and the player with a 33-slot inventory, its hotbar and panel,
// a shop, dynamite, spawnable bots, the pause panel and the saved build.
#pragma once

#include "scenes/GameServices.h"

namespace vg {
class Scene;
struct SandboxLevel;
}  // namespace vg

namespace vg::scenes {
// Settings keys of the Sandbox's saved build and of the play time kept across runs.
inline constexpr const char* SandboxGridSaveKey = "SandboxGridSaveKey";

// Reads the level file; a damaged one, or one naming a block or item the catalogue lacks, is a
// DataError naming the file and the entry.
void BuildSandboxScene(Scene& scene, GameServices& services);
// The same from a level already read (tests give it levels of their own).
void BuildSandboxSceneFromLevel(Scene& scene, GameServices& services, const SandboxLevel& level);
}  // namespace vg::scenes
