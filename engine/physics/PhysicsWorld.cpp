#include "engine/physics/PhysicsWorld.h"

#include <algorithm>
#include <cmath>

#include "engine/physics/BoxSweep.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"

namespace vg {

namespace {

// Boxes spanning more cells than this (areas, death zones) are kept in a list tested by every query.
constexpr long long LargeCells = 64;

bool Finite(const Bounds& b) {
    for (int i = 0; i < 3; ++i)
        if (!std::isfinite(b.center[i]) || !std::isfinite(b.extents[i]))
            return false;
    return true;
}

uint64_t PairKey(uint32_t a, uint32_t b) {
    if (a > b)
        std::swap(a, b);
    return (static_cast<uint64_t>(a) << 32) | b;
}

Bounds Grown(const Bounds& b, float by) {
    return {b.center, b.extents + Vector3{by, by, by}};
}

// The middle of the area where the box touches the target's face.
Vector3 ContactPoint(const Bounds& mover, const Bounds& target, Vector3 normal) {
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
bool ClipToBox(Vector3 origin, Vector3 dir, Vector3 lo, Vector3 hi, float& t0, float& t1) {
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

bool RangesMeet(const Bounds& b, const CellRange& r) {
    Vector3 lo = b.Min(), hi = b.Max();
    for (int i = 0; i < 3; ++i)
        if (hi[i] < static_cast<float>(r.min[i]) || lo[i] > static_cast<float>(r.max[i] + 1))
            return false;
    return true;
}

}  // namespace

PhysicsWorld::PhysicsWorld() = default;

PhysicsWorld::~PhysicsWorld() {
    // Normally the scene is cleared first; if not, leave no collider pointing here.
    for (Record& r : _records)
        if (r.collider) {
            r.collider->transform().RemoveWatcher(static_cast<ITransformWatcher*>(r.collider));
            r.collider->_world = nullptr;
            r.collider->_slot = -1;
            r.collider->_attachedBody = nullptr;
        }
    for (Rigidbody* b : _bodies) {
        b->_world = nullptr;
        b->_colliders.clear();
    }
}

// ---- registration ----

void PhysicsWorld::Register(Collider& c) {
    if (c._world)
        return;
    uint32_t slot;
    if (!_freeSlots.empty()) {
        slot = _freeSlots.back();
        _freeSlots.pop_back();
    } else {
        slot = static_cast<uint32_t>(_records.size());
        _records.emplace_back();
    }
    Record& r = _records[slot];
    bool dirty = r.dirty;  // a stale entry of the dirty list may already name this slot
    r = Record{};
    r.collider = &c;
    r.dirty = dirty;
    c._world = this;
    c._slot = static_cast<int>(slot);
    c._serial = _nextSerial++;
    c._pairCount = 0;
    c.transform().AddWatcher(static_cast<ITransformWatcher*>(&c));
    MarkDirty(c);
    Attach(c, NearestBody(c, nullptr));
}

void PhysicsWorld::Unregister(Collider& c) {
    if (c._world != this)
        return;
    uint32_t slot = static_cast<uint32_t>(c._slot);
    Record& r = _records[slot];
    Unindex(r, slot);
    r.collider = nullptr;
    _freeSlots.push_back(slot);
    c.transform().RemoveWatcher(static_cast<ITransformWatcher*>(&c));
    Attach(c, nullptr);
    c._world = nullptr;
    c._slot = -1;
    if (c._pairCount == 0)
        return;
    // Pairs end now, while the collider can still be read; its own object hears it too if still active.
    std::vector<TriggerPair> ended;
    std::erase_if(_pairs, [&](TriggerPair& p) {
        Collider* a = p.a.Get();
        Collider* b = p.b.Get();
        if (a != &c && b != &c)
            return false;
        Collider* other = a == &c ? b : a;
        if (other)
            --other->_pairCount;
        ended.push_back(std::move(p));
        return true;
    });
    c._pairCount = 0;
    for (TriggerPair& p : ended) {
        if (!p.entered || !p.a || !p.b)
            continue;
        Notify(*p.a, p.b, [](Behaviour& b, Collider& o) { b.OnTriggerExit(o); });
        if (p.a && p.b)
            Notify(*p.b, p.a, [](Behaviour& b, Collider& o) { b.OnTriggerExit(o); });
    }
}

void PhysicsWorld::MarkDirty(Collider& c) {
    Record& r = _records[static_cast<size_t>(c._slot)];
    if (r.dirty)
        return;
    r.dirty = true;
    _dirty.push_back(static_cast<uint32_t>(c._slot));
}

Rigidbody* PhysicsWorld::NearestBody(const Collider& c, const Rigidbody* except) {
    for (const Transform* t = &c.transform(); t; t = t->Parent())
        for (Rigidbody* rb : t->gameObject().GetComponents<Rigidbody>())
            if (rb != except && rb->_world)
                return rb;
    return nullptr;
}

void PhysicsWorld::Attach(Collider& c, Rigidbody* body) {
    if (c._attachedBody == body)
        return;
    if (c._attachedBody)
        std::erase(c._attachedBody->_colliders, &c);
    c._attachedBody = body;
    if (body)
        body->_colliders.push_back(&c);
}

void PhysicsWorld::RegisterBody(Rigidbody& b) {
    if (b._world)
        return;
    b._world = this;
    _bodies.push_back(&b);
    for (Collider* c : b.gameObject().GetComponentsInChildren<Collider>())
        if (c->_world == this)
            Attach(*c, NearestBody(*c, nullptr));
}

void PhysicsWorld::UnregisterBody(Rigidbody& b) {
    if (b._world != this)
        return;
    b._world = nullptr;
    std::erase(_bodies, &b);
    std::vector<Collider*> colliders = b._colliders;
    for (Collider* c : colliders)
        Attach(*c, NearestBody(*c, &b));
    b._colliders.clear();
}

// ---- index ----

void PhysicsWorld::Unindex(Record& r, uint32_t slot) {
    if (!r.indexed)
        return;
    if (r.large) {
        uint32_t moved = _large.back();
        _large[r.largeIndex] = moved;
        _records[moved].largeIndex = r.largeIndex;
        _large.pop_back();
    } else {
        _index.Remove(slot, r.cells);
    }
    r.indexed = false;
}

void PhysicsWorld::FlushDirty() {
    for (size_t i = 0; i < _dirty.size(); ++i) {
        uint32_t slot = _dirty[i];
        Record& r = _records[slot];
        r.dirty = false;
        if (!r.collider)
            continue;
        r.bounds = r.collider->WorldBounds();
        bool finite = Finite(r.bounds);
        CellRange cells = finite ? SpatialHash::CellsOf(r.bounds) : CellRange{};
        bool large = !finite || cells.CellCount() > LargeCells;
        if (r.indexed && large == r.large && (large || cells == r.cells))
            continue;
        Unindex(r, slot);
        if (large) {
            r.largeIndex = static_cast<uint32_t>(_large.size());
            _large.push_back(slot);
        } else {
            _index.Insert(slot, cells);
        }
        r.cells = cells;
        r.large = large;
        r.indexed = true;
    }
    _dirty.clear();
}

bool PhysicsWorld::Accepts(const Collider& c, LayerMask mask, QueryTriggers triggers) const {
    if (c.IsTrigger() && triggers == QueryTriggers::Ignore)
        return false;
    return mask.Contains(c.gameObject().Layer());
}

uint32_t PhysicsWorld::NextStamp() {
    if (++_stamp == 0) {
        for (Record& r : _records)
            r.stamp = 0;
        _stamp = 1;
    }
    return _stamp;
}

template <typename Fn>
void PhysicsWorld::Visit(const CellRange& range, uint32_t stamp, Fn&& fn) {
    for (size_t i = 0; i < _large.size(); ++i) {
        Record& r = _records[_large[i]];
        if (r.stamp != stamp && RangesMeet(r.bounds, range)) {
            r.stamp = stamp;
            fn(_large[i]);
        }
    }
    _index.ForEachInRange(range, [&](uint32_t slot) {
        Record& r = _records[slot];
        if (r.stamp == stamp)
            return;
        r.stamp = stamp;
        fn(slot);
    });
}

// ---- queries ----

template <typename Filter>
bool PhysicsWorld::Ray(Vector3 origin, Vector3 dir, float maxDistance, Filter&& accept, RaycastHit& hit) {
    uint32_t stamp = NextStamp();
    float best = maxDistance;
    bool found = false;
    auto test = [&](uint32_t slot) {
        Record& r = _records[slot];
        if (!accept(*r.collider))
            return;
        auto h = SweepBox(origin, {}, dir, best, r.bounds, 0.0f);
        if (h && (!found || h->distance < best)) {
            found = true;
            best = h->distance;
            hit = {origin + dir * h->distance, h->normal, h->distance, r.collider};
        }
    };
    for (size_t i = 0; i < _large.size(); ++i) {
        _records[_large[i]].stamp = stamp;
        test(_large[i]);
    }
    if (!_index.HasCells())
        return found;
    // Walk the cells along the ray (inside the indexed extent), nearest first.
    const CellRange& ext = _index.Extent();
    float t0 = 0, t1 = best;
    if (!ClipToBox(origin, dir, ext.min.ToVector3(), (ext.max + Vector3Int::One()).ToVector3(), t0, t1))
        return found;
    Vector3 p = origin + dir * t0;
    Vector3Int cell, step;
    Vector3 tMax, tDelta;
    for (int i = 0; i < 3; ++i) {
        cell[i] = std::clamp(Mathf::FloorToInt(p[i]), ext.min[i], ext.max[i]);
        if (dir[i] > 1e-12f) {
            step[i] = 1;
            tMax[i] = (static_cast<float>(cell[i] + 1) - origin[i]) / dir[i];
            tDelta[i] = 1.0f / dir[i];
        } else if (dir[i] < -1e-12f) {
            step[i] = -1;
            tMax[i] = (static_cast<float>(cell[i]) - origin[i]) / dir[i];
            tDelta[i] = -1.0f / dir[i];
        } else {
            step[i] = 0;
            tMax[i] = Mathf::Infinity;
            tDelta[i] = Mathf::Infinity;
        }
    }
    for (;;) {
        _index.ForEachInCell(cell, [&](uint32_t slot) {
            Record& r = _records[slot];
            if (r.stamp == stamp)
                return;
            r.stamp = stamp;
            test(slot);
        });
        int axis = tMax.x < tMax.y ? (tMax.x < tMax.z ? 0 : 2) : (tMax.y < tMax.z ? 1 : 2);
        float next = tMax[axis];
        if ((found && best <= next) || next > t1)
            break;
        cell[axis] += step[axis];
        if (cell[axis] < ext.min[axis] || cell[axis] > ext.max[axis])
            break;
        tMax[axis] += tDelta[axis];
    }
    return found;
}

template <typename Filter>
bool PhysicsWorld::Sweep(Vector3 center, Vector3 half, Vector3 dir, float maxDistance, float skin,
                         Filter&& accept, RaycastHit& hit) {
    uint32_t stamp = NextStamp();
    float best = maxDistance;
    bool found = false;
    auto test = [&](uint32_t slot) {
        Record& r = _records[slot];
        if (!accept(*r.collider))
            return;
        auto h = SweepBox(center, half, dir, best, r.bounds, skin);
        if (h && (!found || h->distance < best)) {
            found = true;
            best = h->distance;
            Bounds at{center + dir * h->distance, half};
            hit = {ContactPoint(at, r.bounds, h->normal), h->normal, h->distance, r.collider};
        }
    };
    for (size_t i = 0; i < _large.size(); ++i) {
        _records[_large[i]].stamp = stamp;
        test(_large[i]);
    }
    if (!_index.HasCells())
        return found;
    // Limit the sweep to where the box can meet the indexed extent, then take it a cell at a time.
    const CellRange& ext = _index.Extent();
    float from = 0, to = best;
    if (!ClipToBox(center, dir, ext.min.ToVector3() - half, (ext.max + Vector3Int::One()).ToVector3() + half,
                   from, to))
        return found;
    for (float t = from; t <= to;) {
        float t1 = std::fmin(t + 1.0f, to);
        Bounds a{center + dir * t, half}, b{center + dir * t1, half};
        CellRange cells = SpatialHash::CellsOf(Grown(Bounds::Union(a, b), skin + 1e-4f));
        _index.ForEachInRange(cells, [&](uint32_t slot) {
            Record& r = _records[slot];
            if (r.stamp == stamp)
                return;
            r.stamp = stamp;
            test(slot);
        });
        if ((found && best <= t1) || t1 >= to)
            break;
        t = t1;
    }
    return found;
}

bool PhysicsWorld::Raycast(Vector3 origin, Vector3 direction, float maxDistance, RaycastHit& hit,
                           LayerMask mask, QueryTriggers triggers) {
    Vector3 dir = direction.Normalized();
    if (dir == Vector3::Zero() || !(maxDistance >= 0))
        return false;
    FlushDirty();
    return Ray(
        origin, dir, maxDistance, [&](const Collider& c) { return Accepts(c, mask, triggers); }, hit);
}

bool PhysicsWorld::Linecast(Vector3 from, Vector3 to, RaycastHit& hit, LayerMask mask,
                            QueryTriggers triggers) {
    Vector3 d = to - from;
    return Raycast(from, d, d.Magnitude(), hit, mask, triggers);
}

bool PhysicsWorld::BoxCast(Vector3 center, Vector3 halfExtents, Vector3 direction, float maxDistance,
                           RaycastHit& hit, LayerMask mask, QueryTriggers triggers) {
    Vector3 dir = direction.Normalized();
    if (dir == Vector3::Zero() || !(maxDistance >= 0))
        return false;
    FlushDirty();
    Vector3 half{std::fabs(halfExtents.x), std::fabs(halfExtents.y), std::fabs(halfExtents.z)};
    return Sweep(
        center, half, dir, maxDistance, Skin, [&](const Collider& c) { return Accepts(c, mask, triggers); },
        hit);
}

int PhysicsWorld::OverlapSphere(Vector3 center, float radius, std::span<Collider*> results, LayerMask mask,
                                QueryTriggers triggers) {
    if (results.empty() || !(radius >= 0))
        return 0;
    FlushDirty();
    int count = 0;
    float r2 = radius * radius;
    Visit(SpatialHash::CellsOf({center, {radius, radius, radius}}), NextStamp(), [&](uint32_t slot) {
        const Record& r = _records[slot];
        if (static_cast<size_t>(count) < results.size() && Accepts(*r.collider, mask, triggers) &&
            SqrDistanceToBox(center, r.bounds) <= r2)
            results[static_cast<size_t>(count++)] = r.collider;
    });
    return count;
}

int PhysicsWorld::OverlapBox(Vector3 center, Vector3 halfExtents, std::span<Collider*> results,
                             LayerMask mask, QueryTriggers triggers) {
    if (results.empty())
        return 0;
    FlushDirty();
    Bounds query{center, {std::fabs(halfExtents.x), std::fabs(halfExtents.y), std::fabs(halfExtents.z)}};
    int count = 0;
    Visit(SpatialHash::CellsOf(query), NextStamp(), [&](uint32_t slot) {
        const Record& r = _records[slot];
        if (static_cast<size_t>(count) < results.size() && Accepts(*r.collider, mask, triggers) &&
            BoundsOverlap(query, r.bounds, Skin))
            results[static_cast<size_t>(count++)] = r.collider;
    });
    return count;
}

// ---- the step ----

void PhysicsWorld::PhysicsStep(float fixedDelta) {
    FlushDirty();
    std::vector<Contact> contacts;
    // No behaviour runs while bodies move, so the body list holds still.
    for (size_t i = 0; i < _bodies.size(); ++i)
        MoveBody(*_bodies[i], fixedDelta, contacts);
    FlushDirty();
    std::vector<TriggerPair> current;
    FindTriggerPairs(current);
    DeliverTriggers(std::move(current));
    DeliverContacts(std::move(contacts));
}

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
        meets |= _layers.CollisionMaskOf(c->gameObject().Layer()).value;
    }
    if (!solid) {
        t.SetPosition(t.Position() + delta);
        return;
    }
    auto blocks = [&](const Collider& other) {
        return !other.IsTrigger() && other._attachedBody != &body &&
               ((meets >> other.gameObject().Layer()) & 1u);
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

void PhysicsWorld::FindTriggerPairs(std::vector<TriggerPair>& out) {
    for (Rigidbody* body : _bodies)
        for (Collider* c : body->_colliders) {
            const Record& mine = _records[static_cast<size_t>(c->_slot)];
            int layer = c->gameObject().Layer();
            Visit(SpatialHash::CellsOf(mine.bounds), NextStamp(), [&](uint32_t slot) {
                const Record& r = _records[slot];
                Collider* other = r.collider;
                if (other == c || !(c->IsTrigger() || other->IsTrigger()) || other->_attachedBody == body)
                    return;
                if (!_layers.LayersCollide(layer, other->gameObject().Layer()) ||
                    !BoundsOverlap(mine.bounds, r.bounds, Skin))
                    return;
                bool first = c->_serial < other->_serial;
                out.push_back(
                    {PairKey(c->_serial, other->_serial), first ? c : other, first ? other : c, false});
            });
        }
    std::stable_sort(out.begin(), out.end(),
                     [](const TriggerPair& a, const TriggerPair& b) { return a.key < b.key; });
    out.erase(std::unique(out.begin(), out.end(),
                          [](const TriggerPair& a, const TriggerPair& b) { return a.key == b.key; }),
              out.end());
}

void PhysicsWorld::DeliverTriggers(std::vector<TriggerPair> current) {
    enum Kind { Enter, Stay, Exit };
    struct Event {
        Kind kind;
        uint64_t key;
        Ref<Collider> a, b;
    };
    std::vector<Event> events;
    std::vector<TriggerPair> old = std::move(_pairs);
    size_t i = 0, j = 0;
    while (i < old.size() || j < current.size()) {
        if (j == current.size() || (i < old.size() && old[i].key < current[j].key)) {
            if (old[i].entered)
                events.push_back({Exit, old[i].key, old[i].a, old[i].b});
            ++i;
        } else if (i == old.size() || current[j].key < old[i].key) {
            events.push_back({Enter, current[j].key, current[j].a, current[j].b});
            ++j;
        } else {
            current[j].entered = old[i].entered;
            events.push_back({current[j].entered ? Stay : Enter, current[j].key, current[j].a, current[j].b});
            ++i;
            ++j;
        }
    }
    for (TriggerPair& p : old)
        p.a->_pairCount = p.b->_pairCount = 0;
    for (TriggerPair& p : current) {
        ++p.a->_pairCount;
        ++p.b->_pairCount;
    }
    _pairs = std::move(current);

    auto live = [&](uint64_t key) -> TriggerPair* {
        auto it = std::lower_bound(_pairs.begin(), _pairs.end(), key,
                                   [](const TriggerPair& p, uint64_t k) { return p.key < k; });
        return it != _pairs.end() && it->key == key ? &*it : nullptr;
    };
    for (Event& e : events) {
        if (e.kind == Exit) {
            if (e.a && e.b)
                Notify(*e.a, e.b, [](Behaviour& b, Collider& o) { b.OnTriggerExit(o); });
            if (e.a && e.b)
                Notify(*e.b, e.a, [](Behaviour& b, Collider& o) { b.OnTriggerExit(o); });
            continue;
        }
        // A callback may have ended this pair already (its exit was sent then): say nothing more.
        TriggerPair* p = live(e.key);
        if (!p)
            continue;
        p->entered = true;
        if (e.kind == Enter) {
            Notify(*e.a, e.b, [](Behaviour& b, Collider& o) { b.OnTriggerEnter(o); });
            if (live(e.key))
                Notify(*e.b, e.a, [](Behaviour& b, Collider& o) { b.OnTriggerEnter(o); });
        } else {
            Notify(*e.a, e.b, [](Behaviour& b, Collider& o) { b.OnTriggerStay(o); });
            if (live(e.key))
                Notify(*e.b, e.a, [](Behaviour& b, Collider& o) { b.OnTriggerStay(o); });
        }
    }
}

void PhysicsWorld::DeliverContacts(std::vector<Contact> contacts) {
    std::stable_sort(contacts.begin(), contacts.end(),
                     [](const Contact& a, const Contact& b) { return a.key < b.key; });
    contacts.erase(std::unique(contacts.begin(), contacts.end(),
                               [](const Contact& a, const Contact& b) { return a.key == b.key; }),
                   contacts.end());
    std::vector<uint64_t> keys;
    keys.reserve(contacts.size());
    for (const Contact& c : contacts)
        keys.push_back(c.key);
    std::vector<uint64_t> previous = std::move(_contactKeys);
    _contactKeys = std::move(keys);
    for (Contact& c : contacts) {
        if (std::binary_search(previous.begin(), previous.end(), c.key))
            continue;
        if (!c.self || !c.other || !c.self->Registered() || !c.other->Registered())
            continue;
        Vector3 normal = c.normal, point = c.point;
        Ref<Collider> self = c.self, other = c.other;
        Notify(*self, other, [&](Behaviour& b, Collider& o) {
            b.OnCollisionEnter(Collision{&o, normal, point});
        });
        if (self && other)
            Notify(*other, self, [&](Behaviour& b, Collider& o) {
                b.OnCollisionEnter(Collision{&o, -normal, point});
            });
    }
}

template <typename Fn>
void PhysicsWorld::Notify(Collider& self, Ref<Collider> other, Fn&& fn) {
    GameObject& go = self.gameObject();
    std::vector<Ref<Behaviour>> targets;
    auto collect = [&](GameObject& g) {
        for (const auto& comp : g.Components())
            if (auto* b = dynamic_cast<Behaviour*>(comp.get());
                b && !b->IsDestroyed() && b->IsActiveAndEnabled())
                targets.emplace_back(b);
    };
    collect(go);
    if (Rigidbody* body = self.AttachedRigidbody(); body && &body->gameObject() != &go)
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
