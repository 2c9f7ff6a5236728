// Per-physics-step work of the plain objects a root drives.
#pragma once

namespace vg {

class IGameFixedLoop {
public:
    virtual ~IGameFixedLoop() = default;
    virtual void FixedUpdate() = 0;
};

}  // namespace vg
