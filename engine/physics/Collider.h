// Box colliders on scene objects. (Interface first; the physics world registers them.)
#pragma once

#include "engine/core/Vector.h"
#include "engine/scene/Component.h"

namespace vg {

struct Bounds {
    Vector3 center;
    Vector3 extents;  // half size
    Vector3 Min() const { return center - extents; }
    Vector3 Max() const { return center + extents; }
    Vector3 Size() const { return extents * 2.0f; }
};

class Collider : public Behaviour {
public:
    bool IsTrigger() const { return _isTrigger; }
    void SetIsTrigger(bool trigger) { _isTrigger = trigger; }
    virtual Bounds WorldBounds() const = 0;

protected:
    bool _isTrigger = false;
};

class BoxCollider : public Collider {
public:
    Vector3 Center() const { return _center; }
    void SetCenter(Vector3 c) { _center = c; }
    Vector3 Size() const { return _size; }
    void SetSize(Vector3 s) { _size = s; }
    Bounds WorldBounds() const override;

private:
    Vector3 _center{};
    Vector3 _size{1, 1, 1};
};

}  // namespace vg
