// A cell as a plain value with public X, Y, Z, the form in which saved data stores cells.
#pragma once

#include "engine/core/Vector.h"

namespace vg {

struct SerializableVector3Int {
    int X = 0;
    int Y = 0;
    int Z = 0;

    constexpr SerializableVector3Int() = default;
    constexpr SerializableVector3Int(int x, int y, int z) : X(x), Y(y), Z(z) {}
    constexpr explicit SerializableVector3Int(Vector3Int cell) : X(cell.x), Y(cell.y), Z(cell.z) {}

    constexpr Vector3Int ToVector3Int() const { return {X, Y, Z}; }
    constexpr bool operator==(const SerializableVector3Int&) const = default;
};

}  // namespace vg
