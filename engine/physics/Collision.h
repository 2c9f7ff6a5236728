// What a behaviour is told when its collider first touches another solid collider.
#pragma once

#include "engine/core/Vector.h"

namespace vg {

class Collider;

struct Collision {
    Collider* collider = nullptr;  // the other collider
    Vector3 normal;                // of the contact face, pointing from the other collider towards this one
    Vector3 point;                 // middle of the touching area
};

}  // namespace vg
