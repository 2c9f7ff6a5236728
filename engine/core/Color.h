// RGBA colour with float channels 0..1.
#pragma once

#include "engine/core/Mathf.h"

namespace vg {

// Holds a colour as four plain floats that default to opaque white. Operations return new values
// and leave their operands alone. Only Lerp limits its input; the constructors and scaling store
// whatever they are given, so channels can leave 0..1.
struct Color {
    float r = 1, g = 1, b = 1, a = 1;
    constexpr Color() = default;
    constexpr Color(float r_, float g_, float b_, float a_ = 1.0f) : r(r_), g(g_), b(b_), a(a_) {}
    // Maps 0..255 to 0..1, so 51 becomes 0.2.
    static constexpr Color FromRgb(int r, int g, int b, int a = 255) {
        return {r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f};
    }
    constexpr bool operator==(const Color&) const = default;
    // Scaling changes brightness only; alpha is carried over as it is.
    constexpr Color operator*(float s) const { return {r * s, g * s, b * s, a}; }
    constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
    static Color Lerp(Color x, Color y, float t) {
        // Clamping stops a fraction such as 1.2 from overshooting the second colour.
        t = Mathf::Clamp01(t);
        return {x.r + (y.r - x.r) * t, x.g + (y.g - x.g) * t, x.b + (y.b - x.b) * t, x.a + (y.a - x.a) * t};
    }
    static constexpr Color White() { return {1, 1, 1, 1}; }
    static constexpr Color Black() { return {0, 0, 0, 1}; }
    static constexpr Color Clear() { return {0, 0, 0, 0}; }
    static constexpr Color Red() { return {1, 0, 0, 1}; }
    static constexpr Color Green() { return {0, 1, 0, 1}; }
    static constexpr Color Blue() { return {0, 0, 1, 1}; }
    static constexpr Color Yellow() { return {1, 0.92f, 0.016f, 1}; }
    static constexpr Color Gray() { return {0.5f, 0.5f, 0.5f, 1}; }
};

}  // namespace vg
