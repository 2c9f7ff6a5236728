// A half-line from an origin along a unit direction: camera screen rays, physics casts.
#pragma once

#include "engine/core/Vector.h"

namespace vg {

struct Ray {
    Vector3 origin;
    Vector3 direction{0, 0, 1};

    Ray() = default;
    // The direction is normalised, as every caller of a ray expects.
    Ray(Vector3 origin_, Vector3 direction_) : origin(origin_), direction(direction_.Normalized()) {}
    Vector3 GetPoint(float distance) const { return origin + direction * distance; }
};

}  // namespace vg
