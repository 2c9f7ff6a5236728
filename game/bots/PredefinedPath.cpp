/*
 * Lays out straight runs of points one unit apart, and derives reversed or joined paths as new
 * objects, leaving the sources unchanged.
 */
#include "game/bots/PredefinedPath.h"

#include <algorithm>

namespace vg {

PredefinedPath::PredefinedPath(Vector3 start, int endPointOffset, bool zOffset) {
    // The end is included: offset 3 gives four points, 0 gives one and a negative offset none.
    for (int i = 0; i <= endPointOffset; ++i) {
        float step = static_cast<float>(i);
        _vectorPath.push_back(zOffset
                                  ? Vector3(start.x + SecondAxeOffset, start.y + YOffset, start.z + step)
                                  : Vector3(start.x + step, start.y + YOffset, start.z + SecondAxeOffset));
    }
}

PredefinedPath PredefinedPath::ReversePath() const {
    std::vector<Vector3> points(_vectorPath.rbegin(), _vectorPath.rend());
    return PredefinedPath(std::move(points));
}

// Joins without checks, so a shared junction point appears twice and a gap stays a gap.
PredefinedPath PredefinedPath::MergePath(const PredefinedPath& other) const {
    std::vector<Vector3> points = _vectorPath;
    points.insert(points.end(), other._vectorPath.begin(), other._vectorPath.end());
    return PredefinedPath(std::move(points));
}

}  // namespace vg
