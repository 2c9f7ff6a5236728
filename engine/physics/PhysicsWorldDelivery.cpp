// The physics world's trigger and contact delivery: which trigger pairs began, stayed and ended,
// and the collision calls of the step's contacts.
#include "engine/physics/PhysicsWorld.h"

#include <algorithm>
#include <iterator>

#include "engine/physics/BoxSweep.h"
#include "engine/physics/PhysicsWorldInternals.h"

namespace vg {

using namespace physics_internal;

void PhysicsWorld::FindTriggerPairs(std::vector<TriggerPair>& out) {
    if (_triggers == 0)
        return;
    // The step closed the body list's holes and no behaviour has run since.
    for (size_t i = 0; i < _bodies.size(); ++i) {
        // A sleeper's cells cover its colliders' and wake it when they change: its pairs hold.
        BodySleep& z = _bodySleep[i];
        if (z.noPairs)
            continue;
        Rigidbody* body = _bodies[i];
        Sleeper* sleeper = z.sleeper >= 0 ? &_sleepers[static_cast<size_t>(z.sleeper)] : nullptr;
        if (sleeper && sleeper->pairsKnown) {
            out.insert(out.end(), sleeper->pairs.begin(), sleeper->pairs.end());
            continue;
        }
        const size_t first = out.size();
        for (Collider* c : body->_colliders) {
            const Record& mine = _records[static_cast<size_t>(c->_slot)];
            if (!mine.trigger && _staticTriggers == 0)
                continue;  // nothing it could pair with from its side
            // A pair needs a trigger: a solid collider on a body looks for the triggers without a
            // body, and the triggers on bodies find it from their side. So a crowd of solid bodies
            // costs nothing here.
            Visit(
                SpatialHash::CellsOf(mine.bounds), NextStamp(),
                [&](uint32_t slot) {
                    const Record& r = _records[slot];
                    if (!(mine.trigger || r.trigger) || !_layers.LayersCollide(mine.layer, r.layer) ||
                        !BoundsOverlap(mine.bounds, r.bounds, Skin))
                        return;
                    Collider* other = r.collider;
                    if (other == c || other->_attachedBody == body)
                        return;
                    bool first = c->_serial < other->_serial;
                    out.push_back(
                        {PairKey(c->_serial, other->_serial), first ? c : other, first ? other : c, false});
                },
                mine.trigger ? SpatialHash::NoLimit : 0);
        }
        if (sleeper) {
            sleeper->pairs.assign(out.begin() + static_cast<std::ptrdiff_t>(first), out.end());
            sleeper->pairsKnown = true;
            z.noPairs = sleeper->pairs.empty();
        }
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
    // Pairs a leaving collider ended have had their exit already.
    std::erase_if(old, [](const TriggerPair& p) { return p.ended; });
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
        for (Collider* c : {p.a.Get(), p.b.Get()})
            if (c)
                c->_pairCount = 0;
    for (TriggerPair& p : current)
        for (Collider* c : {p.a.Get(), p.b.Get()})
            ++c->_pairCount;
    _pairs = std::move(current);
    _pairsBySecondBuilt = false;

    auto live = [&](uint64_t key) -> TriggerPair* {
        auto it = std::lower_bound(_pairs.begin(), _pairs.end(), key,
                                   [](const TriggerPair& p, uint64_t k) { return p.key < k; });
        return it != _pairs.end() && it->key == key && !it->ended ? &*it : nullptr;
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

void PhysicsWorld::DeliverContacts(const std::vector<uint64_t>& found, std::vector<Contact> contacts) {
    // Bodies at rest find the same contacts in the same order step after step: nothing is new.
    if (found == _contactsFound)
        return;
    std::stable_sort(contacts.begin(), contacts.end(),
                     [](const Contact& a, const Contact& b) { return a.key < b.key; });
    contacts.erase(std::unique(contacts.begin(), contacts.end(),
                               [](const Contact& a, const Contact& b) { return a.key == b.key; }),
                   contacts.end());
    // Mostly the same keys as the step before, in the same order: only the stretch between the
    // common start and end changed, so the sorted keys are mended by it instead of sorted anew.
    const std::vector<uint64_t>& before = _contactsFound;
    size_t head = 0;
    while (head < found.size() && head < before.size() && found[head] == before[head])
        ++head;
    size_t tail = 0;
    while (tail < found.size() - head && tail < before.size() - head &&
           found[found.size() - 1 - tail] == before[before.size() - 1 - tail])
        ++tail;
    std::vector<uint64_t> previous = std::move(_contactKeys);  // every key of the step before, sorted
    const size_t changed = found.size() - head - tail;
    if (changed * 2 > found.size()) {
        // Most of the list moved on (a crowd walking): sorting it whole is cheaper.
        _contactKeys = found;
        std::sort(_contactKeys.begin(), _contactKeys.end());
    } else {
        std::vector<uint64_t> gone(before.begin() + static_cast<std::ptrdiff_t>(head),
                                   before.end() - static_cast<std::ptrdiff_t>(tail));
        std::vector<uint64_t> added(found.begin() + static_cast<std::ptrdiff_t>(head),
                                    found.end() - static_cast<std::ptrdiff_t>(tail));
        std::sort(gone.begin(), gone.end());
        std::sort(added.begin(), added.end());
        std::vector<uint64_t> kept;
        kept.reserve(previous.size());
        std::set_difference(previous.begin(), previous.end(), gone.begin(), gone.end(),
                            std::back_inserter(kept));
        _contactKeys.clear();
        _contactKeys.reserve(kept.size() + added.size());
        std::merge(kept.begin(), kept.end(), added.begin(), added.end(), std::back_inserter(_contactKeys));
    }
    _contactsFound = found;
    struct Fresh {
        Ref<Collider> self, other;
        Vector3 normal, point;
    };
    std::vector<Fresh> fresh;
    for (const Contact& c : contacts)
        if (!std::binary_search(previous.begin(), previous.end(), c.key))
            fresh.push_back({c.self, c.other, c.normal, c.point});
    for (Fresh& f : fresh) {
        if (!f.self || !f.other || !f.self->Registered() || !f.other->Registered())
            continue;
        Notify(*f.self, f.other, [&](Behaviour& b, Collider& o) {
            b.OnCollisionEnter(Collision{&o, f.normal, f.point});
        });
        if (f.self && f.other)
            Notify(*f.other, f.self, [&](Behaviour& b, Collider& o) {
                b.OnCollisionEnter(Collision{&o, -f.normal, f.point});
            });
    }
}

}  // namespace vg
