#include "engine/render/Frustum.h"

#include <algorithm>

namespace vg {

Frustum::Frustum(const Matrix4x4& m, Vector3 eye, float maxDistance)
    : _eye(eye), _maxDistanceSquared(maxDistance * maxDistance) {
    // A point is inside when -w <= x, y, z <= w in clip space: each bound is row 3 plus or minus a row.
    for (int i = 0; i < 6; ++i) {
        const int row = i / 2;
        const float sign = i % 2 == 0 ? 1.0f : -1.0f;
        Plane& p = _planes[static_cast<size_t>(i)];
        p.normal = {m(3, 0) + sign * m(row, 0), m(3, 1) + sign * m(row, 1), m(3, 2) + sign * m(row, 2)};
        p.d = m(3, 3) + sign * m(row, 3);
    }
}

bool Frustum::MayShow(Vector3 min, Vector3 max) const {
    for (const Plane& p : _planes) {
        // The box's corner farthest along the plane's normal decides.
        const Vector3 far{p.normal.x >= 0 ? max.x : min.x, p.normal.y >= 0 ? max.y : min.y,
                          p.normal.z >= 0 ? max.z : min.z};
        if (Vector3::Dot(p.normal, far) + p.d < 0)
            return false;
    }
    const Vector3 nearest{std::clamp(_eye.x, min.x, max.x), std::clamp(_eye.y, min.y, max.y),
                          std::clamp(_eye.z, min.z, max.z)};
    const Vector3 gap = nearest - _eye;
    return Vector3::Dot(gap, gap) <= _maxDistanceSquared;
}

}  // namespace vg
