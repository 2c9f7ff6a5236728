// The volume a camera sees, as six planes taken from its view-projection matrix, for throwing away
// whole chunks of geometry on the CPU before they reach the GPU.
#pragma once

#include <array>

#include "engine/core/Matrix4x4.h"
#include "engine/core/Vector.h"

namespace vg {

class Frustum {
public:
    // `maxDistance` also drops boxes whose nearest point is farther from `eye` than that.
    Frustum(const Matrix4x4& viewProjection, Vector3 eye, float maxDistance);

    // False only for a box wholly outside: some boxes near the corners pass though unseen.
    bool MayShow(Vector3 min, Vector3 max) const;

private:
    struct Plane {
        Vector3 normal;
        float d;
    };
    std::array<Plane, 6> _planes;
    Vector3 _eye;
    float _maxDistanceSquared;
};

}  // namespace vg
