// 4x4 matrices, column-major (m[col * 4 + row]), as instanced draws and the renderer take them.
#pragma once

#include <array>

#include "engine/core/Quaternion.h"
#include "engine/core/Vector.h"

namespace vg {

struct Matrix4x4 {
    // Starts as the identity; elements 12 to 14, the fourth column, hold the translation.
    std::array<float, 16> m{1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};

    static Matrix4x4 Identity() { return {}; }
    static Matrix4x4 Translate(Vector3 t);
    static Matrix4x4 Rotate(Quaternion q);
    static Matrix4x4 Scale(Vector3 s);
    static Matrix4x4 TRS(Vector3 t, Quaternion r, Vector3 s);

    // Callers give row first although storage runs down the columns: (1, 3) reads m[3 * 4 + 1] =
    // m[13], the y translation.
    float operator()(int row, int col) const { return m[col * 4 + row]; }
    float& operator()(int row, int col) { return m[col * 4 + row]; }
    Matrix4x4 operator*(const Matrix4x4& o) const;
    // Compares all sixteen floats exactly, so matrices that differ only by rounding are unequal.
    bool operator==(const Matrix4x4&) const = default;

    Vector3 MultiplyPoint(Vector3 p) const;  // with perspective divide
    Vector3 MultiplyPoint3x4(Vector3 p) const;
    Vector3 MultiplyVector(Vector3 v) const;
    Vector3 GetPosition() const { return {m[12], m[13], m[14]}; }
    Matrix4x4 Inverse() const;
    Matrix4x4 Transpose() const;
};

}  // namespace vg
