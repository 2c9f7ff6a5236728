/*
 * Tests axis-aligned boxes one axis at a time. SweepBox shrinks the mover to a point and
 * intersects, over the axes, the stretches of travel that lie within the grown target. The other
 * two functions compare box limits directly.
 */
#include "engine/physics/BoxSweep.h"

#include <cmath>

#include "engine/core/Mathf.h"

namespace vg {

std::optional<SweepHit> SweepBox(Vector3 center, Vector3 halfExtents, Vector3 direction, float maxDistance,
                                 const Bounds& target, float skin) {
    // The mover's centre as a ray against the target grown by the mover's half size.
    Vector3 lo = target.Min() - halfExtents;
    Vector3 hi = target.Max() + halfExtents;
    float enter = -Mathf::Infinity;
    float exit = Mathf::Infinity;
    int enterAxis = -1;
    static constexpr int Order[3] = {1, 0, 2};
    for (int axis : Order) {
        float o = center[axis];
        float d = direction[axis];
        if (std::fabs(d) < 1e-12f) {
            if (o <= lo[axis] + skin || o >= hi[axis] - skin)
                return std::nullopt;
            continue;
        }
        float inv = 1.0f / d;
        float t1 = (lo[axis] - o) * inv;
        float t2 = (hi[axis] - o) * inv;
        if (t1 > t2)
            std::swap(t1, t2);
        // The strict comparison keeps the earlier axis on a tie, so Order decides which face wins.
        // A mover of half size 0.5 going along +x from 0 towards a target spanning 2 to 3 has lo
        // at 1.5, so enter becomes 1.5.
        if (t1 > enter) {
            enter = t1;
            enterAxis = axis;
        }
        exit = std::fmin(exit, t2);
    }
    // Parallel on all three axes (a zero direction) or started inside: no hit.
    if (enterAxis < 0 || enter < -skin || enter > maxDistance || enter >= exit)
        return std::nullopt;
    Vector3 normal;
    normal[enterAxis] = direction[enterAxis] > 0 ? -1.0f : 1.0f;
    // An overlap of up to skin leaves enter slightly negative, which is reported as distance 0.
    return SweepHit{std::fmax(enter, 0.0f), normal};
}

bool BoundsOverlap(const Bounds& a, const Bounds& b, float tolerance) {
    Vector3 amin = a.Min(), amax = a.Max(), bmin = b.Min(), bmax = b.Max();
    for (int i = 0; i < 3; ++i)
        if (!(amin[i] + tolerance < bmax[i] && bmin[i] + tolerance < amax[i]))
            return false;
    return true;
}

float SqrDistanceToBox(Vector3 point, const Bounds& box) {
    Vector3 lo = box.Min(), hi = box.Max();
    float sum = 0;
    for (int i = 0; i < 3; ++i) {
        float v = point[i];
        float d = v < lo[i] ? lo[i] - v : (v > hi[i] ? v - hi[i] : 0.0f);
        // Gaps of 3 and 4 on two axes and none on the third sum to 25.
        sum += d * d;
    }
    return sum;
}

}  // namespace vg
