// Per-frame work of the plain objects a root drives.
#pragma once

namespace vg {

class IGameLoop {
public:
    virtual ~IGameLoop() = default;
    // deltaTime: this frame's duration in scaled seconds (0 while paused through the time scale).
    virtual void Update(float deltaTime) = 0;
};

}  // namespace vg
