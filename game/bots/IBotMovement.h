// Control of a bot's own body: walk along world axes, jump, sprint, stop.
#pragma once

namespace vg {

class IBotMovement {
public:
    virtual ~IBotMovement() = default;
    // False when a wall is in the way.
    virtual bool TryMove(float horizontal, float vertical) = 0;
    // Only on the ground, and not again within a short while.
    virtual bool TryJump() = 0;
    virtual bool TryEnableSprint(float horizontal, float vertical) = 0;
    virtual void DisableSprint() = 0;
    virtual void Stop() = 0;
};

}  // namespace vg
