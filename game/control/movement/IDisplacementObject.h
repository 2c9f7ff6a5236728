// What routers and bot actuators ask of a character's movement, without touching its components.
#pragma once

namespace vg {

class IDisplacementObject {
public:
    virtual ~IDisplacementObject() = default;
    virtual bool TryMove(float horizontal, float vertical, bool autoRotate) = 0;
    virtual bool TryEnableSprint(float horizontal, float vertical) = 0;
    virtual bool TryJump() = 0;
    virtual void DisableSprint() = 0;
};

}  // namespace vg
