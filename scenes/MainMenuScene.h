// The hub scene, reached from start-up and from every mode's menu button: an island with a portal
// to each mode, the player, the controls of the game's scheme and the menu interface.
#pragma once

#include "scenes/GameServices.h"

namespace vg {
class Scene;
}

namespace vg::scenes {

inline constexpr const char* MainMenuScene = "MainMenu";

struct HubLayout;

// The hub around any layout (tests build their own).
void BuildHubScene(Scene& scene, GameServices& services, const HubLayout& layout);
void BuildMainMenuScene(Scene& scene, GameServices& services);

}  // namespace vg::scenes
