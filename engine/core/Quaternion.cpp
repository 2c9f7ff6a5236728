/*
 * Builds, blends and takes apart rotations held as quaternions. Constructors turn angles, axes or
 * directions into unit quaternions, falling back to identity when a direction has no usable
 * length. Blending relies on q and -q being the same rotation and flips one input to take the
 * shorter way. EulerAngles reverses Euler, so both must keep the same axis order.
 */
#include "engine/core/Quaternion.h"

#include <cmath>

namespace vg {

namespace {
float Wrap360(float degrees) {
    float d = std::fmod(degrees, 360.0f);
    if (d < 0)
        d += 360.0f;
    // A tiny negative such as -0.00001 plus 360 rounds to 360 itself, so values this close to the
    // top become 0.
    if (d >= 360.0f - 1e-4f)
        d = 0.0f;
    return d;
}

// Turns three orthonormal axes into a quaternion. The branch taken solves first for a component of
// size at least 0.5, which keeps the divisor s at 2 or more. A half turn about y has diagonal -1,
// 1, -1: the trace is -1, the m11 branch gives s = 4 and the result is (0, 1, 0, 0).
Quaternion FromBasis(Vector3 right, Vector3 up, Vector3 fwd) {
    // Columns are the rotated axes.
    float m00 = right.x, m01 = up.x, m02 = fwd.x;
    float m10 = right.y, m11 = up.y, m12 = fwd.y;
    float m20 = right.z, m21 = up.z, m22 = fwd.z;
    float trace = m00 + m11 + m22;
    Quaternion q;
    if (trace > 0) {
        float s = std::sqrt(trace + 1.0f) * 2.0f;
        q = {(m21 - m12) / s, (m02 - m20) / s, (m10 - m01) / s, 0.25f * s};
    } else if (m00 > m11 && m00 > m22) {
        float s = std::sqrt(1.0f + m00 - m11 - m22) * 2.0f;
        q = {0.25f * s, (m01 + m10) / s, (m02 + m20) / s, (m21 - m12) / s};
    } else if (m11 > m22) {
        float s = std::sqrt(1.0f + m11 - m00 - m22) * 2.0f;
        q = {(m01 + m10) / s, 0.25f * s, (m12 + m21) / s, (m02 - m20) / s};
    } else {
        float s = std::sqrt(1.0f + m22 - m00 - m11) * 2.0f;
        q = {(m02 + m20) / s, (m12 + m21) / s, 0.25f * s, (m10 - m01) / s};
    }
    return q.Normalized();
}
}  // namespace

Quaternion Quaternion::Euler(float pitch, float yaw, float roll) {
    Quaternion qx = AngleAxis(pitch, Vector3::Right());
    Quaternion qy = AngleAxis(yaw, Vector3::Up());
    Quaternion qz = AngleAxis(roll, Vector3::Forward());
    // The rightmost factor acts on a vector first.
    return qy * qx * qz;
}

Quaternion Quaternion::AngleAxis(float degrees, Vector3 axis) {
    Vector3 n = axis.Normalized();
    if (n.SqrMagnitude() == 0.0f)
        return Identity();
    // Quaternions store half the angle: 90 degrees about y gives (0, 0.707, 0, 0.707).
    float half = degrees * Mathf::Deg2Rad * 0.5f;
    float s = std::sin(half);
    return {n.x * s, n.y * s, n.z * s, std::cos(half)};
}

Quaternion Quaternion::LookRotation(Vector3 forward, Vector3 up) {
    Vector3 f = forward.Normalized();
    if (f.SqrMagnitude() == 0.0f)
        return Identity();
    Vector3 r = Vector3::Cross(up, f);
    // Also reached when up is zero. The limit is the square of 1e-5, the length at which
    // Normalized gives up and returns zero.
    if (r.SqrMagnitude() < 1e-10f) {
        // Looking straight along up: any right axis will do, choose one that is stable.
        r = Vector3::Cross(std::fabs(f.y) < 0.99f ? Vector3::Up() : Vector3::Forward(), f);
        if (r.SqrMagnitude() < 1e-10f)
            r = Vector3::Right();
    }
    r = r.Normalized();
    Vector3 u = Vector3::Cross(f, r);
    return FromBasis(r, u, f);
}

Quaternion Quaternion::FromToRotation(Vector3 from, Vector3 to) {
    Vector3 a = from.Normalized(), b = to.Normalized();
    float d = Vector3::Dot(a, b);
    if (d > 0.999999f)
        return Identity();
    // Opposite directions leave no cross product to turn about, so take a half turn about some
    // axis perpendicular to a. If a lies along x, crossing with Right gives nothing and Up is used
    // instead.
    if (d < -0.999999f) {
        Vector3 axis = Vector3::Cross(Vector3::Right(), a);
        if (axis.SqrMagnitude() < 1e-6f)
            axis = Vector3::Cross(Vector3::Up(), a);
        return AngleAxis(180.0f, axis);
    }
    Vector3 c = Vector3::Cross(a, b);
    // Normalising (cross, 1 + dot) halves the angle without trigonometry: x to y gives (0, 0, 1,
    // 1), a 90 degree turn about z. A zero input ends here as identity.
    return Quaternion{c.x, c.y, c.z, 1.0f + d}.Normalized();
}

float Quaternion::Angle(Quaternion a, Quaternion b) {
    // The absolute value treats q and -q as one rotation; the cap keeps rounding from pushing acos
    // out of its domain.
    float d = std::fmin(std::fabs(Dot(a.Normalized(), b.Normalized())), 1.0f);
    // Rotations closer than about 0.16 degrees count as equal, which makes RotateTowards land on
    // its target.
    return d > 1.0f - 1e-6f ? 0.0f : std::acos(d) * 2.0f * Mathf::Rad2Deg;
}

Quaternion Quaternion::Lerp(Quaternion a, Quaternion b, float t) {
    t = Mathf::Clamp01(t);
    if (Dot(a, b) < 0)
        b = {-b.x, -b.y, -b.z, -b.w};
    Quaternion r{a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.z + (b.z - a.z) * t, a.w + (b.w - a.w) * t};
    return r.Normalized();
}

Quaternion Quaternion::Slerp(Quaternion a, Quaternion b, float t) {
    t = Mathf::Clamp01(t);
    float d = Dot(a, b);
    if (d < 0) {
        b = {-b.x, -b.y, -b.z, -b.w};
        d = -d;
    }
    // Near 1 the sine below approaches 0 and the division loses precision; over so small an arc
    // Lerp is nearly the same.
    if (d > 0.9995f)
        return Lerp(a, b, t);
    float theta = std::acos(d);
    float s = std::sin(theta);
    float wa = std::sin((1 - t) * theta) / s, wb = std::sin(t * theta) / s;
    return Quaternion{a.x * wa + b.x * wb, a.y * wa + b.y * wb, a.z * wa + b.z * wb, a.w * wa + b.w * wb}
        .Normalized();
}

Quaternion Quaternion::RotateTowards(Quaternion from, Quaternion to, float maxDegrees) {
    float angle = Angle(from, to);
    if (angle == 0.0f)
        return to;
    // With 90 degrees to go and a step of 30, t is 1/3. Slerp clamps a negative step to 0.
    return Slerp(from, to, std::fmin(1.0f, maxDegrees / angle));
}

Quaternion Quaternion::Normalized() const {
    float m = std::sqrt(x * x + y * y + z * z + w * w);
    if (m < 1e-12f)
        return Identity();
    return {x / m, y / m, z / m, w / m};
}

Vector3 Quaternion::EulerAngles() const {
    Quaternion q = Normalized();
    // Rotation matrix entries used by the z-x-y decomposition.
    float m02 = 2 * (q.x * q.z + q.w * q.y);
    float m22 = 1 - 2 * (q.x * q.x + q.y * q.y);
    float m12 = 2 * (q.y * q.z - q.w * q.x);
    float m10 = 2 * (q.x * q.y + q.w * q.z);
    float m11 = 1 - 2 * (q.x * q.x + q.z * q.z);
    float m00 = 1 - 2 * (q.y * q.y + q.z * q.z);
    float m20 = 2 * (q.x * q.z - q.w * q.y);
    float sx = Mathf::Clamp(-m12, -1.0f, 1.0f);
    float pitch = std::asin(sx);
    float yaw, roll;
    // Near a pitch of 90 or -90 degrees yaw and roll turn about the same axis, so roll is set to 0
    // and yaw takes the whole turn: Euler(90, 50, 20) reads back as about (90, 30, 0).
    if (std::fabs(sx) < 0.99999f) {
        yaw = std::atan2(m02, m22);
        roll = std::atan2(m10, m11);
    } else {
        yaw = std::atan2(-m20, m00);
        roll = 0.0f;
    }
    return {Wrap360(pitch * Mathf::Rad2Deg), Wrap360(yaw * Mathf::Rad2Deg), Wrap360(roll * Mathf::Rad2Deg)};
}

float Quaternion::AngleAbout(Vector3 axis) const {
    Vector3 n = axis.Normalized();
    Quaternion q = Normalized();
    float proj = q.x * n.x + q.y * n.y + q.z * n.z;
    float angle = 2.0f * std::atan2(proj, q.w) * Mathf::Rad2Deg;
    // Doubling atan2 can pass 180: a 270 degree turn about the axis comes back as -90.
    return Mathf::DeltaAngle(0.0f, angle);
}

std::ostream& operator<<(std::ostream& out, const Quaternion& q) {
    return out << "(" << q.x << ", " << q.y << ", " << q.z << ", " << q.w << ")";
}

}  // namespace vg
