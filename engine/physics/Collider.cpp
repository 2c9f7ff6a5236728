#include "engine/physics/Collider.h"

#include <cmath>

#include "engine/scene/GameObject.h"

namespace vg {

Bounds BoxCollider::WorldBounds() const {
    const Transform& t = transform();
    Vector3 scale = t.LossyScale();
    Vector3 half = Vector3::Scale(_size, scale) * 0.5f;
    half = {std::fabs(half.x), std::fabs(half.y), std::fabs(half.z)};
    return {t.TransformPoint(_center), half};
}

}  // namespace vg
