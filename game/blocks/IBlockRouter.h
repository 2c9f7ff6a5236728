// Role of the router that turns input into placing and digging; driven as a frame loop.
#pragma once

#include "game/frame/composition/IGameLoop.h"

namespace vg {
class IBlockRouter : public IGameLoop {};
}  // namespace vg
