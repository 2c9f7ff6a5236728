// The Sandbox scene. Until the mode's roots arrive it shows a test build of blocks (a grass
// floor with stone, planks, glass and sand structures) under a fixed camera.
#pragma once

#include "scenes/GameServices.h"

namespace vg {
class Scene;
}

namespace vg::scenes {
void BuildSandboxScene(Scene& scene, GameServices& services);
}
