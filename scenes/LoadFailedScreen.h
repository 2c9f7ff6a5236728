// What the player sees in place of a scene that failed to build: the scene, the message naming the
// file at fault, and a way back to the menu.
#pragma once

#include <functional>

namespace vg {
class Scene;
struct SceneLoadFailure;
}  // namespace vg

namespace vg::scenes {

// `backToMenu` may be empty (the menu itself failed): then no button is shown.
void BuildLoadFailedScreen(Scene& scene, const SceneLoadFailure& failure, std::function<void()> backToMenu);

}  // namespace vg::scenes
