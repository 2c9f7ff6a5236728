// Geometry under every query and every move: rays and moving boxes against axis-aligned boxes,
// overlap and distance tests. Pure functions, no world.
#pragma once

#include <optional>

#include "engine/physics/Bounds.h"

namespace vg {

struct SweepHit {
    float distance;  // along the unit direction, >= 0
    Vector3 normal;  // face of the target that was hit, pointing back at the mover
};

// Moves a box (centre, half extents; zero extents make it a ray) along the unit direction for at
// most maxDistance and answers where it first meets target.
// - A mover that starts overlapping the target deeper than skin is not stopped by it: a ray that
//   starts inside a box does not hit that box, and a body stuck in a block can leave it.
// - Touching or grazing within skin does not count on the axes across the motion, so a box sliding
//   along a floor never meets the side of the next floor block.
// - On a tie between faces (an edge or a corner) the vertical face wins, then x, then z.
std::optional<SweepHit> SweepBox(Vector3 center, Vector3 halfExtents, Vector3 direction, float maxDistance,
                                 const Bounds& target, float skin);

// True when the boxes share space deeper than tolerance on every axis (touching is not overlapping).
bool BoundsOverlap(const Bounds& a, const Bounds& b, float tolerance);

// Squared distance from a point to the nearest point of the box (0 inside).
float SqrDistanceToBox(Vector3 point, const Bounds& box);

}  // namespace vg
