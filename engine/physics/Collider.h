// Box colliders on scene objects: solid or trigger, placed by their object's transform (position and
// lossy scale; boxes stay axis-aligned) and registered with the physics world while enabled and active.
#pragma once

#include <cstdint>

#include "engine/core/Vector.h"
#include "engine/physics/Bounds.h"
#include "engine/scene/Component.h"
#include "engine/scene/Transform.h"

namespace vg {

class PhysicsWorld;
class Rigidbody;

class Collider : public Behaviour, private ITransformWatcher {
public:
    bool IsTrigger() const { return _isTrigger; }
    void SetIsTrigger(bool trigger) {
        if (trigger == _isTrigger)
            return;
        _isTrigger = trigger;
        ShapeChanged();
    }
    virtual Bounds WorldBounds() const = 0;
    // The nearest enabled body on this object or an ancestor; null for a static collider.
    Rigidbody* AttachedRigidbody() const { return _attachedBody; }
    // True while the physics world knows this collider (enabled, on an active object).
    bool Registered() const { return _world != nullptr; }

    void OnEnable() final;
    void OnDisable() final;

protected:
    // Shape changes (centre, size) re-index the collider at the next step or query.
    void ShapeChanged();

private:
    friend class PhysicsWorld;
    void OnTransformChanged() override;

    bool _isTrigger = false;
    PhysicsWorld* _world = nullptr;
    Rigidbody* _attachedBody = nullptr;
    int _slot = -1;
    uint32_t _serial = 0;
    int _pairCount = 0;  // trigger pairs this collider is in
};

class BoxCollider : public Collider {
public:
    Vector3 Center() const { return _center; }
    void SetCenter(Vector3 c);
    Vector3 Size() const { return _size; }
    void SetSize(Vector3 s);
    Bounds WorldBounds() const override;

private:
    Vector3 _center{};
    Vector3 _size{1, 1, 1};
};

}  // namespace vg
