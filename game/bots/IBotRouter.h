// Role of the router that spawns and tends bots; driven as a frame loop.
#pragma once

#include "game/frame/composition/IGameLoop.h"

namespace vg {
class IBotRouter : public IGameLoop {};
}  // namespace vg
