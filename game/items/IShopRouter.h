// Role of the router that turns shop requests into purchases; driven as a frame loop.
#pragma once

#include "game/frame/composition/IGameLoop.h"

namespace vg {
class IShopRouter : public IGameLoop {};
}  // namespace vg
