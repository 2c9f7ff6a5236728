// An axis-aligned box by centre and half size: the only collider shape of this game.
#pragma once

#include "engine/core/Vector.h"

namespace vg {

struct Bounds {
    Vector3 center;
    Vector3 extents;  // half size
    Vector3 Min() const { return center - extents; }
    Vector3 Max() const { return center + extents; }
    Vector3 Size() const { return extents * 2.0f; }
    static Bounds FromMinMax(Vector3 min, Vector3 max) { return {(min + max) * 0.5f, (max - min) * 0.5f}; }
    // The smallest box holding both.
    static Bounds Union(const Bounds& a, const Bounds& b) {
        return FromMinMax(Vector3::Min(a.Min(), b.Min()), Vector3::Max(a.Max(), b.Max()));
    }
};

}  // namespace vg
