// Role of the router that turns input into attacks; driven as a frame loop.
#pragma once

#include "game/frame/composition/IGameLoop.h"

namespace vg {
class ICombatRouter : public IGameLoop {};
}  // namespace vg
