// The physics world's body movement: swept, axis-separated moves against the boxes in the way.
#include "engine/physics/PhysicsWorld.h"

#include "engine/physics/BoxSweep.h"
#include "engine/physics/PhysicsWorldInternals.h"

namespace vg {

using namespace physics_internal;

namespace {
// Body colliders in one cell beyond which they no longer block one another.
constexpr uint32_t CrowdedCell = 32;
// Deeper than this inside a box is sunk into it; less is a rounding at a face the body rests on.
constexpr float SunkDepth = PhysicsWorld::Skin * 0.5f;
// Directions a sunk body may leave by, up first so that a tie stands it on the floor.
constexpr int ExitAxis[6] = {1, 1, 0, 0, 2, 2};
constexpr float ExitSign[6] = {1, -1, 1, -1, 1, -1};
// Solids one way out may cross before that way is given up.
constexpr int MaxExitSteps = 16;
}  // namespace

template <typename Filter>
Vector3 PhysicsWorld::PushOutOfStatic(const Bounds& box, Filter&& solid, bool& sunk) {
    // Calls fn(bounds) for each solid the box is sunk into.
    auto forEachSunkInto = [&](const Bounds& at, auto&& fn) {
        Visit(
            SpatialHash::CellsOf(at), NextStamp(),
            [&](uint32_t slot) {
                const Record& r = _records[slot];
                if (solid(r) && BoundsOverlap(at, r.bounds, SunkDepth))
                    fn(r.bounds);
            },
            0);
    };
    sunk = false;
    forEachSunkInto(box, [&](const Bounds&) { sunk = true; });
    if (!sunk)
        return {};
    // Each way out is followed until the box is clear of every solid it meets on it; the shortest wins.
    float best = Mathf::Infinity;
    Vector3 push;
    for (int way = 0; way < 6; ++way) {
        int axis = ExitAxis[way];
        float sign = ExitSign[way];
        float distance = 0;
        bool clear = false;
        for (int step = 0; step < MaxExitSteps && distance < best; ++step) {
            Bounds at = box;
            at.center[axis] += sign * distance;
            float needed = distance;
            bool inside = false;
            forEachSunkInto(at, [&](const Bounds& other) {
                inside = true;
                float exit =
                    sign > 0 ? other.Max()[axis] - box.Min()[axis] : box.Max()[axis] - other.Min()[axis];
                needed = std::fmax(needed, exit);
            });
            if (!inside) {
                clear = true;
                break;
            }
            distance = needed;
        }
        if (clear && distance < best) {
            best = distance;
            push = {};
            push[axis] = sign * distance;
        }
    }
    return push;
}

bool PhysicsWorld::MoveBody(Rigidbody& body, float dt, std::vector<Contact>& contacts, CellRange& reads,
                            bool& read) {
    if (body._isKinematic)
        return false;
    // Starting from rest, a move that ends at rest in the same place repeats itself while what it
    // reads holds still.
    const bool fromRest = body._velocity == Vector3::Zero() &&
                          (body._freezeRotation || !(body._angularVelocity.SqrMagnitude() > 0));
    auto readCells = [&](const CellRange& cells) {
        if (!read) {
            reads = cells;
            read = true;
            return;
        }
        for (int i = 0; i < 3; ++i) {
            reads.min[i] = std::min(reads.min[i], cells.min[i]);
            reads.max[i] = std::max(reads.max[i], cells.max[i]);
        }
    };
    Transform& t = body.transform();
    if (body._useGravity)
        body._velocity += Gravity() * dt;
    if (!body._freezeRotation && body._angularVelocity.SqrMagnitude() > 0) {
        float radians = body._angularVelocity.Magnitude() * dt;
        t.SetRotation(Quaternion::AngleAxis(radians * Mathf::Rad2Deg, body._angularVelocity.Normalized()) *
                      t.Rotation());
    }
    Vector3 delta = body._velocity * dt;
    FlushDirty();
    // The body moves as the box around its solid colliders.
    bool solid = false;
    Bounds box;
    uint32_t meets = 0;
    // From the index's copies of box, trigger flag and layer (flushed just above).
    for (Collider* c : body._colliders) {
        const Record& mine = _records[static_cast<size_t>(c->_slot)];
        if (mine.trigger)
            continue;
        box = solid ? Bounds::Union(box, mine.bounds) : mine.bounds;
        solid = true;
        if (mine.layer >= 0)
            meets |= _layers.CollisionMaskOf(mine.layer).value;
    }
    if (!solid) {
        if (delta != Vector3::Zero()) {
            t.SetPosition(t.Position() + delta);
            return false;
        }
        return fromRest;
    }
    // From the index's copy of trigger flag, layer and body: a static block is judged without
    // reading its collider (the step flushed the index just above).
    auto blocks = [&](const Record& other) {
        return !other.trigger && LayerMask(meets).Contains(other.layer) &&
               (!other.onBody || other.collider->_attachedBody != &body);
    };
    // A body that starts inside the world (a respawn, a checkpoint, rounding) would fall through it:
    // the sweeps below see nothing they start in.
    bool sunk = false;
    readCells(SpatialHash::CellsOf(box));
    Vector3 offset = PushOutOfStatic(
        box, [&](const Record& other) { return !other.onBody && blocks(other); }, sunk);
    box.center += offset;
    if (delta == Vector3::Zero()) {
        if (offset != Vector3::Zero())
            t.SetPosition(t.Position() + offset);
        return fromRest && !sunk;
    }
    struct Hit {
        uint32_t slot;
        SweepHit sweep;
    };
    std::vector<Hit> hits;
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
        // In a crowd (dropped items piled at a generator) bodies stop blocking one another, so that
        // the step stays linear in the number of bodies.
        const CellRange around = SpatialHash::CellsOf(Grown(Bounds::Union(box, moved), Skin + 1e-4f));
        readCells(around);
        Visit(
            around, NextStamp(),
            [&](uint32_t slot) {
                const Record& r = _records[slot];
                if (!blocks(r))
                    return;
                if (auto h = SweepBox(box.center, box.extents, dir, dist, r.bounds, Skin)) {
                    hits.push_back({slot, *h});
                    nearest = std::fmin(nearest, h->distance);
                }
            },
            CrowdedCell);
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
    if (offset != Vector3::Zero()) {
        t.SetPosition(t.Position() + offset);
        return false;
    }
    return fromRest && !sunk && body._velocity == Vector3::Zero();
}

Collider* PhysicsWorld::TouchingCollider(Rigidbody& body, Vector3 offset, int axis, float move, bool positive,
                                         const Bounds& other) {
    // With several solid colliders, the contact belongs to the one whose face reached the other's.
    Collider* first = nullptr;
    for (Collider* c : body._colliders) {
        const Record& mine = _records[static_cast<size_t>(c->_slot)];
        if (mine.trigger)
            continue;
        if (!first)
            first = c;
        Bounds b = mine.bounds;
        b.center += offset;
        b.center[axis] += move;
        float gap = positive ? other.Min()[axis] - b.Max()[axis] : b.Min()[axis] - other.Max()[axis];
        if (std::fabs(gap) <= Skin)
            return c;
    }
    return first;
}

}  // namespace vg
