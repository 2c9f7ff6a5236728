// Scalar helpers with the engine's conventions (rounding halves to even, clamping, easing towards).
#pragma once

#include <algorithm>
#include <cmath>
#include <limits>

namespace vg::Mathf {

inline constexpr float PI = 3.14159265358979f;
inline constexpr float Deg2Rad = PI / 180.0f;
inline constexpr float Rad2Deg = 180.0f / PI;
inline constexpr float Epsilon = std::numeric_limits<float>::epsilon();
inline constexpr float Infinity = std::numeric_limits<float>::infinity();

// Nearest integer; exact halves go to the even neighbour (2.5 -> 2, 3.5 -> 4, -2.5 -> -2).
inline float RoundHalfEven(float v) {
    float r = std::round(v);
    if (std::fabs(v - std::trunc(v)) == 0.5f)
        r = 2.0f * std::round(v / 2.0f);
    return r;
}
// A whole-valued float as an int, defined for every input: NaN gives 0, values beyond the int
// range give the nearest end of it.
inline int SaturateToInt(float whole) {
    if (!(whole == whole))
        return 0;
    if (whole >= 2147483648.0f)
        return std::numeric_limits<int>::max();
    if (whole < -2147483648.0f)
        return std::numeric_limits<int>::min();
    return static_cast<int>(whole);
}
inline int RoundToInt(float v) {
    return SaturateToInt(RoundHalfEven(v));
}
inline int FloorToInt(float v) {
    return SaturateToInt(std::floor(v));
}
inline int CeilToInt(float v) {
    return SaturateToInt(std::ceil(v));
}

template <typename T>
inline T Clamp(T v, T lo, T hi) {
    return v < lo ? lo : (v > hi ? hi : v);
}
inline float Clamp01(float v) {
    return Clamp(v, 0.0f, 1.0f);
}
inline float Lerp(float a, float b, float t) {
    return a + (b - a) * Clamp01(t);
}
inline float LerpUnclamped(float a, float b, float t) {
    return a + (b - a) * t;
}
inline float InverseLerp(float a, float b, float v) {
    return a == b ? 0.0f : Clamp01((v - a) / (b - a));
}
inline float Sign(float v) {
    return v >= 0.0f ? 1.0f : -1.0f;
}

// Moves current towards target by at most maxDelta, never overshooting.
inline float MoveTowards(float current, float target, float maxDelta) {
    if (std::fabs(target - current) <= maxDelta)
        return target;
    return current + Sign(target - current) * maxDelta;
}

// Equality within a tolerance scaled to the magnitudes compared.
inline bool Approximately(float a, float b) {
    return std::fabs(b - a) < std::max(1e-6f * std::max(std::fabs(a), std::fabs(b)), Epsilon * 8.0f);
}

// Angle wrapped into (-180, 180].
inline float DeltaAngle(float current, float target) {
    float d = std::fmod(target - current, 360.0f);
    if (d > 180.0f)
        d -= 360.0f;
    if (d <= -180.0f)
        d += 360.0f;
    return d;
}

inline float SmoothDamp(float current, float target, float& velocity, float smoothTime, float deltaTime) {
    smoothTime = std::max(0.0001f, smoothTime);
    float omega = 2.0f / smoothTime;
    float x = omega * deltaTime;
    float e = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
    float change = current - target;
    float temp = (velocity + omega * change) * deltaTime;
    velocity = (velocity - omega * temp) * e;
    float result = target + (change + temp) * e;
    if ((target - current > 0.0f) == (result > target)) {
        result = target;
        velocity = 0.0f;
    }
    return result;
}

}  // namespace vg::Mathf
