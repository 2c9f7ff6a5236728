// The frame half every movement router shares once its stick is read: jump, sprint, look and zoom.
#pragma once

#include "engine/core/Vector.h"

namespace vg {

class ICameraMovement;
class IDisplacementObject;
class IInput;

// lookWithoutControl lets the look delta turn the camera without the look control being engaged.
void SteerFrame(IInput& input, IDisplacementObject& movement, ICameraMovement& camera, Vector2 moveDirection,
                bool lookWithoutControl);

}  // namespace vg
