// What movement tells a character's animation: its normalised speed and whether it stands on ground.
#pragma once

namespace vg {

class ICharacterMovementAnimation {
public:
    virtual ~ICharacterMovementAnimation() = default;
    virtual void ChangeSpeed(float normalizedSpeed) = 0;
    virtual void ChangeGrounded(bool value) = 0;
};

}  // namespace vg
