// The hub scene, reached from start-up and from every mode's menu button.
#pragma once

#include "scenes/GameServices.h"

namespace vg {
class Scene;
}

namespace vg::scenes {
void BuildMainMenuScene(Scene& scene, GameServices& services);
}
