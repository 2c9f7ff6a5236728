// Shared by the physics world's own sources only: box helpers, the visit of each collider in a cell
// range once per query, and the guarded delivery of a callback to an object's behaviours.
#pragma once

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/physics/PhysicsWorld.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"

namespace vg {

namespace physics_internal {

inline uint64_t PairKey(uint32_t a, uint32_t b) {
    if (a > b)
        std::swap(a, b);
    return (static_cast<uint64_t>(a) << 32) | b;
}

inline Bounds Grown(const Bounds& b, float by) {
    return {b.center, b.extents + Vector3{by, by, by}};
}

// The middle of the area where the box touches the target's face.
inline Vector3 ContactPoint(const Bounds& mover, const Bounds& target, Vector3 normal) {
    Vector3 p;
    for (int i = 0; i < 3; ++i) {
        if (normal[i] != 0) {
            p[i] = normal[i] > 0 ? target.Max()[i] : target.Min()[i];
        } else {
            float lo = std::fmax(mover.Min()[i], target.Min()[i]);
            float hi = std::fmin(mover.Max()[i], target.Max()[i]);
            p[i] = (lo + hi) * 0.5f;
        }
    }
    return p;
}

// The part [t0, t1] of the ray (clipped to t0 >= 0 and to the given t1) inside the box, boundaries included.
inline bool ClipToBox(Vector3 origin, Vector3 dir, Vector3 lo, Vector3 hi, float& t0, float& t1) {
    for (int i = 0; i < 3; ++i) {
        if (std::fabs(dir[i]) < 1e-12f) {
            if (origin[i] < lo[i] || origin[i] > hi[i])
                return false;
            continue;
        }
        float a = (lo[i] - origin[i]) / dir[i];
        float b = (hi[i] - origin[i]) / dir[i];
        if (a > b)
            std::swap(a, b);
        t0 = std::fmax(t0, a);
        t1 = std::fmin(t1, b);
    }
    return t0 <= t1;
}

inline bool RangesMeet(const Bounds& b, const CellRange& r) {
    Vector3 lo = b.Min(), hi = b.Max();
    for (int i = 0; i < 3; ++i)
        if (hi[i] < static_cast<float>(r.min[i]) || lo[i] > static_cast<float>(r.max[i] + 1))
            return false;
    return true;
}

}  // namespace physics_internal

template <typename Fn>
void PhysicsWorld::Visit(const CellRange& range, uint32_t stamp, Fn&& fn, uint32_t bodiesPerCell) {
    for (size_t i = 0; i < _large.size(); ++i) {
        Record& r = _records[_large[i]];
        if (r.stamp != stamp && physics_internal::RangesMeet(r.bounds, range)) {
            r.stamp = stamp;
            fn(_large[i]);
        }
    }
    auto once = [&](uint32_t slot) {
        Record& r = _records[slot];
        if (r.stamp == stamp)
            return;
        r.stamp = stamp;
        fn(slot);
    };
    _index.ForEachInRange(range, once);
    if (bodiesPerCell > 0)
        _bodyIndex.ForEachInRange(range, once, bodiesPerCell);
}

template <typename Fn>
void PhysicsWorld::Notify(Collider& self, Ref<Collider> other, Fn&& fn, Rigidbody* body) {
    GameObject& go = self.gameObject();
    std::vector<Ref<Behaviour>> targets;
    auto collect = [&](GameObject& g) {
        for (const auto& comp : g.Components())
            if (auto* b = ComponentCast<Behaviour>(comp.get());
                b && !b->IsDestroyed() && b->IsActiveAndEnabled())
                targets.emplace_back(b);
    };
    collect(go);
    if (!body)
        body = self.AttachedRigidbody();
    if (body && &body->gameObject() != &go)
        collect(body->gameObject());
    Scene& scene = go.scene();
    for (Ref<Behaviour>& ref : targets) {
        Behaviour* b = ref.Get();
        Collider* o = other.Get();
        if (!o)
            return;
        if (!b || b->IsDestroyed() || !b->IsActiveAndEnabled())
            continue;
        scene.Guarded([&] { fn(*b, *o); });
    }
}

}  // namespace vg
