/*
 * Keeps box colliders in step with the physics world: enabling registers one, disabling removes
 * it, and shape or transform changes in between mark it dirty.
 */
#include "engine/physics/Collider.h"

#include <cmath>

#include "engine/physics/PhysicsWorld.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"

namespace vg {

void Collider::OnEnable() {
    if (PhysicsWorld* world = scene().Context().physics)
        world->Register(*this);
}

void Collider::OnDisable() {
    if (PhysicsWorld* world = World())
        world->Unregister(*this);
}

void Collider::ShapeChanged() {
    if (PhysicsWorld* world = World())
        world->MarkDirty(*this);
}

// Null while the slot is negative, as it starts, so a setter called before registration only
// stores its value.
PhysicsWorld* Collider::World() const {
    return _slot >= 0 ? scene().Context().physics : nullptr;
}

void Collider::OnTransformChanged() {
    ShapeChanged();
}

void BoxCollider::SetCenter(Vector3 c) {
    _center = c;
    ShapeChanged();
}

void BoxCollider::SetSize(Vector3 s) {
    _size = s;
    ShapeChanged();
}

Bounds BoxCollider::WorldBounds() const {
    const Transform& t = transform();
    Vector3 scale = t.LossyScale();
    Vector3 half = Vector3::Scale(_size, scale) * 0.5f;
    // A negative scale would otherwise put Min above Max: size 2 at scale -3 must give a half size
    // of 3, not -3.
    half = {std::fabs(half.x), std::fabs(half.y), std::fabs(half.z)};
    return {t.TransformPoint(_center), half};
}

}  // namespace vg
