// Registers every scene of the game with the scene manager, by name.
#pragma once

namespace vg {
class Engine;
}

namespace vg::scenes {
void RegisterAll(Engine& engine);
}
