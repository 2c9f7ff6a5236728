// The start-up scene: the boot component and the (inactive) mobile analytics object.
#pragma once

#include "scenes/GameServices.h"

namespace vg {
class Scene;
}

namespace vg::scenes {
void BuildBootScene(Scene& scene, GameServices& services);
}
