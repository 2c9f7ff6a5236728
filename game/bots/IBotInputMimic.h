// A bot's virtual controls: what its tasks and its movement execution press instead of a player.
// Each press first puts the right item into the bot's hand. Directions are in world axes.
#pragma once

#include "engine/core/Vector.h"

namespace vg {

class IBotInputMimic {
public:
    virtual ~IBotInputMimic() = default;
    virtual bool TryAttack() = 0;
    virtual bool TryPlaceBlock(Vector3 position) = 0;
    virtual void RemoveBlock(Vector3 position) = 0;
    virtual bool TryMove(float horizontal, float vertical) = 0;
    virtual bool TryEnableSprint(float horizontal, float vertical) = 0;
    virtual void DisableSprint() = 0;
    virtual void Stop() = 0;
    virtual bool TryJump() = 0;
};

}  // namespace vg
