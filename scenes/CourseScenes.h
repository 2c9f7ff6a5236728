// The Obby and OnlyUp scenes: a course from level data, the player, the touch controls and the
// roots that wire the controls to the player's movement.
#pragma once

namespace vg {

class Scene;
struct GameServices;

namespace scenes {

inline constexpr const char* ObbyScene = "Obby";
inline constexpr const char* OnlyUpScene = "OnlyUp";

void BuildObbyScene(Scene& scene, GameServices& services);
void BuildOnlyUpScene(Scene& scene, GameServices& services);

}  // namespace scenes
}  // namespace vg
