// A spinner: every frame it turns about its own up, forward and right axes (in that order) for
// the axes switched on, at a speed in degrees per second.
#pragma once

#include "engine/scene/Component.h"

namespace vg {

struct RotateAxes {
    bool _X = false;
    bool _Y = true;
    bool _Z = false;
};

class Rotate final : public Behaviour {
public:
    using Axes = RotateAxes;
    explicit Rotate(Axes axes = {}, float speed = 10) : rotationSpeed(speed), _axes(axes) {}

    void Update() override;

    // Degrees per second.
    float rotationSpeed;

private:
    Axes _axes;
};

}  // namespace vg
