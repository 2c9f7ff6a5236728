// Role of the router that moves the player and the camera from its input source.
#pragma once

#include "game/frame/composition/IGameFixedLoop.h"
#include "game/frame/composition/IGameLoop.h"

namespace vg {

class IInput;

class IMovementRouter : public IGameLoop, public IGameFixedLoop {
public:
    virtual IInput& Input() const = 0;
};

}  // namespace vg
