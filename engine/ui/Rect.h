// An axis-aligned rectangle of the interface (canvas units or screen pixels).
#pragma once

#include <algorithm>

#include "engine/core/Vector.h"

namespace vg {

struct Rect {
    Vector2 min, max;

    float Width() const { return max.x - min.x; }
    float Height() const { return max.y - min.y; }
    Vector2 Size() const { return max - min; }
    Vector2 Center() const { return (min + max) * 0.5f; }
    // Edges included, as a click on a button's border still counts.
    bool Contains(Vector2 p) const { return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y; }
    bool Empty() const { return max.x <= min.x || max.y <= min.y; }
    Rect Intersect(const Rect& o) const {
        return {{std::max(min.x, o.min.x), std::max(min.y, o.min.y)},
                {std::min(max.x, o.max.x), std::min(max.y, o.max.y)}};
    }
    // Point at normalized coordinates (0,0 bottom-left, 1,1 top-right).
    Vector2 Point(Vector2 normalized) const {
        return {min.x + Width() * normalized.x, min.y + Height() * normalized.y};
    }
    constexpr bool operator==(const Rect&) const = default;
};

}  // namespace vg
