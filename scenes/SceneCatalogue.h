// Registers every scene of the game with the scene manager, by name.
#pragma once

#include "scenes/GameServices.h"

namespace vg::scenes {

inline constexpr const char* BootScene = "Boot";

// The services must outlive every scene load.
void RegisterAll(GameServices& services);

}  // namespace vg::scenes
