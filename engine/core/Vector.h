// Vector types: Vector2, Vector3 (float) and Vector3Int (grid cells). y is up, z forward.
#pragma once

#include <cmath>
#include <cstddef>
#include <functional>
#include <ostream>

#include "engine/core/Mathf.h"

namespace vg {

// Two floats passed by value. The compound operators are written through the plain ones, so a
// change to + or * carries over to += and *=.
struct Vector2 {
    float x = 0, y = 0;
    constexpr Vector2() = default;
    constexpr Vector2(float x_, float y_) : x(x_), y(y_) {}

    constexpr Vector2 operator+(Vector2 o) const { return {x + o.x, y + o.y}; }
    constexpr Vector2 operator-(Vector2 o) const { return {x - o.x, y - o.y}; }
    constexpr Vector2 operator-() const { return {-x, -y}; }
    constexpr Vector2 operator*(float s) const { return {x * s, y * s}; }
    constexpr Vector2 operator/(float s) const { return {x / s, y / s}; }
    Vector2& operator+=(Vector2 o) { return *this = *this + o; }
    Vector2& operator-=(Vector2 o) { return *this = *this - o; }
    Vector2& operator*=(float s) { return *this = *this * s; }
    // Exact comparison without tolerance; a NaN component makes a vector unequal even to itself.
    constexpr bool operator==(const Vector2&) const = default;

    float SqrMagnitude() const { return x * x + y * y; }
    float Magnitude() const { return std::sqrt(SqrMagnitude()); }
    Vector2 Normalized() const {
        float m = Magnitude();
        // Lengths up to 1e-5 give the zero vector instead of dividing by almost nothing, so the
        // result is not always of unit length.
        return m > 1e-5f ? *this / m : Vector2{};
    }
    static float Dot(Vector2 a, Vector2 b) { return a.x * b.x + a.y * b.y; }
    static float Distance(Vector2 a, Vector2 b) { return (a - b).Magnitude(); }
    static Vector2 Lerp(Vector2 a, Vector2 b, float t) {
        // Clamped, so a t outside 0..1 stops at an end.
        t = Mathf::Clamp01(t);
        return a + (b - a) * t;
    }
    static Vector2 ClampMagnitude(Vector2 v, float max) {
        float m = v.Magnitude();
        // Scales the whole vector to keep its direction: (6, 8) has length 10 and with max 5
        // becomes (3, 4). The m > 0 test avoids dividing by zero when max is negative.
        return m > max && m > 0 ? v * (max / m) : v;
    }
    static constexpr Vector2 Zero() { return {0, 0}; }
    static constexpr Vector2 One() { return {1, 1}; }
};
inline constexpr Vector2 operator*(float s, Vector2 v) {
    return v * s;
}

// Three floats used for points, directions and scales alike. The static helpers return new values
// and leave their arguments alone.
struct Vector3 {
    float x = 0, y = 0, z = 0;
    constexpr Vector3() = default;
    constexpr Vector3(float x_, float y_, float z_) : x(x_), y(y_), z(z_) {}

    constexpr Vector3 operator+(Vector3 o) const { return {x + o.x, y + o.y, z + o.z}; }
    constexpr Vector3 operator-(Vector3 o) const { return {x - o.x, y - o.y, z - o.z}; }
    constexpr Vector3 operator-() const { return {-x, -y, -z}; }
    constexpr Vector3 operator*(float s) const { return {x * s, y * s, z * s}; }
    constexpr Vector3 operator/(float s) const { return {x / s, y / s, z / s}; }
    Vector3& operator+=(Vector3 o) { return *this = *this + o; }
    Vector3& operator-=(Vector3 o) { return *this = *this - o; }
    Vector3& operator*=(float s) { return *this = *this * s; }
    Vector3& operator/=(float s) { return *this = *this / s; }
    constexpr bool operator==(const Vector3&) const = default;
    // No index is rejected: 0 is x, 1 is y and whatever else is z.
    float operator[](int i) const { return i == 0 ? x : (i == 1 ? y : z); }
    // Returns a reference into this vector, so it must not outlive it.
    float& operator[](int i) { return i == 0 ? x : (i == 1 ? y : z); }

    float SqrMagnitude() const { return x * x + y * y + z * z; }
    float Magnitude() const { return std::sqrt(SqrMagnitude()); }
    Vector3 Normalized() const {
        float m = Magnitude();
        // (3, 0, 4) gives (0.6, 0, 0.8). Callers can test for a zero result to detect an input
        // without direction, as AngleAxis and LookRotation do.
        return m > 1e-5f ? *this / m : Vector3{};
    }

    static float Dot(Vector3 a, Vector3 b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
    // Order matters, since swapping the arguments flips the sign. Cross(Up, Forward) is Right,
    // which LookRotation relies on to build its axes.
    static Vector3 Cross(Vector3 a, Vector3 b) {
        return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
    }
    static Vector3 Scale(Vector3 a, Vector3 b) { return {a.x * b.x, a.y * b.y, a.z * b.z}; }
    static float Distance(Vector3 a, Vector3 b) { return (a - b).Magnitude(); }
    static Vector3 Lerp(Vector3 a, Vector3 b, float t) { return LerpUnclamped(a, b, Mathf::Clamp01(t)); }
    // A t outside 0..1 extrapolates: from 0 to 10, t = 1.5 gives 15. At t = 1 rounding may leave
    // the result slightly off b.
    static Vector3 LerpUnclamped(Vector3 a, Vector3 b, float t) { return a + (b - a) * t; }
    static Vector3 Min(Vector3 a, Vector3 b) {
        // fmin, like fmax below, returns the other number when one argument is NaN, so a NaN
        // component does not spread.
        return {std::fmin(a.x, b.x), std::fmin(a.y, b.y), std::fmin(a.z, b.z)};
    }
    static Vector3 Max(Vector3 a, Vector3 b) {
        return {std::fmax(a.x, b.x), std::fmax(a.y, b.y), std::fmax(a.z, b.z)};
    }
    static Vector3 MoveTowards(Vector3 current, Vector3 target, float maxDelta) {
        Vector3 d = target - current;
        float m = d.Magnitude();
        // Returning target itself makes the arrival exact, so callers can compare for equality.
        // The zero test matters for a negative maxDelta, where the first test fails and the
        // division would be by 0.
        if (m <= maxDelta || m == 0.0f)
            return target;
        // A step of 3 from the origin towards (10, 0, 0) gives (3, 0, 0); a negative step moves
        // away from the target.
        return current + d / m * maxDelta;
    }
    static Vector3 ClampMagnitude(Vector3 v, float max) {
        float m = v.Magnitude();
        return m > max && m > 0 ? v * (max / m) : v;
    }
    static Vector3 Project(Vector3 v, Vector3 onNormal) {
        float sq = onNormal.SqrMagnitude();
        // Dividing by the squared length means onNormal need not be a unit vector: (2, 3, 0) onto
        // (0, 2, 0) is a factor of 6/4 and gives (0, 3, 0). A vanishing onNormal gives zero.
        return sq < 1e-12f ? Vector3{} : onNormal * (Dot(v, onNormal) / sq);
    }
    // With a vanishing normal nothing is removed and v comes back unchanged.
    static Vector3 ProjectOnPlane(Vector3 v, Vector3 planeNormal) { return v - Project(v, planeNormal); }
    // Unsigned angle in degrees.
    static float Angle(Vector3 from, Vector3 to) {
        float d = std::sqrt(from.SqrMagnitude() * to.SqrMagnitude());
        // A zero vector has no direction, so its angle to anything is reported as 0.
        if (d < 1e-15f)
            return 0.0f;
        // Rounding can lift the cosine of parallel vectors just above 1, where acos would give
        // NaN, hence the clamp.
        return std::acos(Mathf::Clamp(Dot(from, to) / d, -1.0f, 1.0f)) * Mathf::Rad2Deg;
    }
    // The axis only picks the sign: Forward to Right about Up is +90, and about Down it is -90. A
    // cross product at right angles to the axis counts as positive.
    static float SignedAngle(Vector3 from, Vector3 to, Vector3 axis) {
        float a = Angle(from, to);
        return Dot(axis, Cross(from, to)) < 0 ? -a : a;
    }

    static constexpr Vector3 Zero() { return {0, 0, 0}; }
    static constexpr Vector3 One() { return {1, 1, 1}; }
    static constexpr Vector3 Up() { return {0, 1, 0}; }
    static constexpr Vector3 Down() { return {0, -1, 0}; }
    static constexpr Vector3 Forward() { return {0, 0, 1}; }
    static constexpr Vector3 Back() { return {0, 0, -1}; }
    static constexpr Vector3 Right() { return {1, 0, 0}; }
    static constexpr Vector3 Left() { return {-1, 0, 0}; }
    // A starting point for a running Max, since no ordinary component is smaller.
    static Vector3 NegativeInfinity() { return {-Mathf::Infinity, -Mathf::Infinity, -Mathf::Infinity}; }
};
inline constexpr Vector3 operator*(float s, Vector3 v) {
    return v * s;
}

// Whole-number cell coordinates, with exact equality, an ordering and a hash so they can serve as
// container keys.
struct Vector3Int {
    int x = 0, y = 0, z = 0;
    constexpr Vector3Int() = default;
    constexpr Vector3Int(int x_, int y_, int z_) : x(x_), y(y_), z(z_) {}

    constexpr Vector3Int operator+(Vector3Int o) const { return {x + o.x, y + o.y, z + o.z}; }
    constexpr Vector3Int operator-(Vector3Int o) const { return {x - o.x, y - o.y, z - o.z}; }
    constexpr Vector3Int operator-() const { return {-x, -y, -z}; }
    constexpr Vector3Int operator*(int s) const { return {x * s, y * s, z * s}; }
    Vector3Int& operator+=(Vector3Int o) { return *this = *this + o; }
    constexpr bool operator==(const Vector3Int&) const = default;
    // Compares x first, then y, then z, so (1, 9, 9) sorts before (2, 0, 0).
    constexpr auto operator<=>(const Vector3Int&) const = default;
    int operator[](int i) const { return i == 0 ? x : (i == 1 ? y : z); }
    int& operator[](int i) { return i == 0 ? x : (i == 1 ? y : z); }

    // Components beyond 2^24 in size may be rounded, as a float cannot hold every larger int.
    constexpr Vector3 ToVector3() const {
        return {static_cast<float>(x), static_cast<float>(y), static_cast<float>(z)};
    }
    // Floors rather than truncates, so -0.5 falls in cell -1 and not in 0. NaN becomes 0 and huge
    // values stop at the int limits.
    static Vector3Int FloorToInt(Vector3 v) {
        return {Mathf::FloorToInt(v.x), Mathf::FloorToInt(v.y), Mathf::FloorToInt(v.z)};
    }
    // Halves to even, as the engine rounds.
    static Vector3Int RoundToInt(Vector3 v) {
        // (0.5, 1.5, -2.5) becomes (0, 2, -2).
        return {Mathf::RoundToInt(v.x), Mathf::RoundToInt(v.y), Mathf::RoundToInt(v.z)};
    }
    static constexpr Vector3Int Zero() { return {0, 0, 0}; }
    static constexpr Vector3Int One() { return {1, 1, 1}; }
    static constexpr Vector3Int Up() { return {0, 1, 0}; }
    static constexpr Vector3Int Down() { return {0, -1, 0}; }
};

std::ostream& operator<<(std::ostream& out, const Vector2& v);
std::ostream& operator<<(std::ostream& out, const Vector3& v);
std::ostream& operator<<(std::ostream& out, const Vector3Int& v);

}  // namespace vg

// Lets Vector3Int key the unordered containers. Equal vectors must hash alike, so this has to use
// no state beyond the three components that == compares.
template <>
struct std::hash<vg::Vector3Int> {
    // Going through uint32_t gives negative coordinates a defined 32-bit pattern before they are
    // widened, and unsigned multiplication wraps without undefined behaviour.
    size_t operator()(const vg::Vector3Int& v) const noexcept {
        // Large odd multipliers spread neighbouring cells over the table.
        uint64_t h = static_cast<uint32_t>(v.x) * 0x9E3779B97F4A7C15ull;
        // Mixing in shifted copies of the running hash makes the order of components count, so
        // swapping x and y normally changes the result.
        h ^= static_cast<uint32_t>(v.y) * 0xC2B2AE3D27D4EB4Full + (h << 6) + (h >> 2);
        h ^= static_cast<uint32_t>(v.z) * 0x165667B19E3779F9ull + (h << 6) + (h >> 2);
        // Where size_t is 32 bits wide, only the low half is kept.
        return static_cast<size_t>(h);
    }
};
