// The physics world's body movement: swept, axis-separated moves against the boxes in the way.
#include "engine/physics/PhysicsWorld.h"

#include "engine/physics/BoxSweep.h"
#include "engine/physics/PhysicsWorldInternals.h"

namespace vg {

using namespace physics_internal;

void PhysicsWorld::MoveBody(Rigidbody& body, float dt, std::vector<Contact>& contacts) {
    if (body._isKinematic)
        return;
    Transform& t = body.transform();
    if (body._useGravity)
        body._velocity += Gravity() * dt;
    if (!body._freezeRotation && body._angularVelocity.SqrMagnitude() > 0) {
        float radians = body._angularVelocity.Magnitude() * dt;
        t.SetRotation(Quaternion::AngleAxis(radians * Mathf::Rad2Deg, body._angularVelocity.Normalized()) *
                      t.Rotation());
    }
    Vector3 delta = body._velocity * dt;
    if (delta == Vector3::Zero())
        return;
    FlushDirty();
    // The body moves as the box around its solid colliders.
    bool solid = false;
    Bounds box;
    uint32_t meets = 0;
    for (Collider* c : body._colliders) {
        if (c->IsTrigger())
            continue;
        const Bounds& b = _records[static_cast<size_t>(c->_slot)].bounds;
        box = solid ? Bounds::Union(box, b) : b;
        solid = true;
        int layer = c->gameObject().Layer();
        if (layer >= 0 && layer < PhysicsLayers::Count)
            meets |= _layers.CollisionMaskOf(layer).value;
    }
    if (!solid) {
        t.SetPosition(t.Position() + delta);
        return;
    }
    auto blocks = [&](const Collider& other) {
        return !other.IsTrigger() && other._attachedBody != &body &&
               LayerMask(meets).Contains(other.gameObject().Layer());
    };
    struct Hit {
        uint32_t slot;
        SweepHit sweep;
    };
    std::vector<Hit> hits;
    Vector3 offset;
    // Vertical first, so a body on the ground slides over the seams between floor blocks.
    for (int axis : {1, 0, 2}) {
        float d = delta[axis];
        if (d == 0)
            continue;
        Vector3 dir;
        dir[axis] = d > 0 ? 1.0f : -1.0f;
        float dist = std::fabs(d);
        Bounds moved = box;
        moved.center[axis] += d;
        hits.clear();
        float nearest = dist;
        Visit(SpatialHash::CellsOf(Grown(Bounds::Union(box, moved), Skin + 1e-4f)), NextStamp(),
              [&](uint32_t slot) {
                  const Record& r = _records[slot];
                  if (!blocks(*r.collider))
                      return;
                  if (auto h = SweepBox(box.center, box.extents, dir, dist, r.bounds, Skin)) {
                      hits.push_back({slot, *h});
                      nearest = std::fmin(nearest, h->distance);
                  }
              });
        float move = d;
        if (!hits.empty()) {
            // Snap onto the nearest face rather than adding the distance, so resting heights are exact.
            const Bounds* face = nullptr;
            for (const Hit& h : hits)
                if (h.sweep.distance == nearest) {
                    face = &_records[h.slot].bounds;
                    break;
                }
            move = d > 0 ? std::fmax(face->Min()[axis] - box.Max()[axis], 0.0f)
                         : std::fmin(face->Max()[axis] - box.Min()[axis], 0.0f);
            if (std::fabs(move) > dist)
                move = d;
            body._velocity[axis] = 0;
            Bounds at = box;
            at.center[axis] += move;
            for (const Hit& h : hits) {
                if (h.sweep.distance > nearest + Skin)
                    continue;
                const Record& other = _records[h.slot];
                Collider* self = TouchingCollider(body, offset, axis, move, d > 0, other.bounds);
                contacts.push_back({PairKey(self->_serial, other.collider->_serial), self, other.collider,
                                    h.sweep.normal, ContactPoint(at, other.bounds, h.sweep.normal)});
            }
        }
        box.center[axis] += move;
        offset[axis] += move;
    }
    if (offset != Vector3::Zero())
        t.SetPosition(t.Position() + offset);
}

Collider* PhysicsWorld::TouchingCollider(Rigidbody& body, Vector3 offset, int axis, float move, bool positive,
                                         const Bounds& other) {
    // With several solid colliders, the contact belongs to the one whose face reached the other's.
    Collider* first = nullptr;
    for (Collider* c : body._colliders) {
        if (c->IsTrigger())
            continue;
        if (!first)
            first = c;
        Bounds b = _records[static_cast<size_t>(c->_slot)].bounds;
        b.center += offset;
        b.center[axis] += move;
        float gap = positive ? other.Min()[axis] - b.Max()[axis] : b.Min()[axis] - other.Max()[axis];
        if (std::fabs(gap) <= Skin)
            return c;
    }
    return first;
}

}  // namespace vg
