/*
 * Keeps the records of colliders and bodies current and runs the fixed step over them. Changes to
 * a collider are only noted in a dirty list; a flush re-reads each noted collider, files it by
 * cells or among the large boxes, and wakes sleepers around its old and new place. A step closes
 * the gaps in the body list, flushes, moves the awake bodies in list order while repeating the
 * sleepers' contact keys, flushes again, then delivers triggers and contacts. Code that tests the
 * records' copies relies on a flush having come first.
 */
#include "engine/physics/PhysicsWorld.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "engine/physics/BoxSweep.h"
#include "engine/physics/FreeSlots.h"
#include "engine/physics/PhysicsWorldInternals.h"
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

}  // namespace

PhysicsWorld::PhysicsWorld() = default;

PhysicsWorld::~PhysicsWorld() {
    // Normally the scene is cleared first; if not, leave no collider pointing here.
    for (Record& r : _records)
        if (r.collider) {
            r.collider->transform().RemoveWatcher(static_cast<ITransformWatcher*>(r.collider));
            r.collider->_slot = -1;
            r.collider->_attachedBody = nullptr;
        }
    for (Rigidbody* b : _bodies) {
        // Null where a body left since the last step closed the list.
        if (!b)
            continue;
        b->_world = nullptr;
        b->_sleepSlot = -1;
        b->_colliders.clear();
    }
}

// ---- registration ----

void PhysicsWorld::Register(Collider& c) {
    if (c._slot >= 0)
        return;
    const uint32_t slot = TakeFreeSlot(_records, _freeSlots);
    Record& r = _records[slot];
    bool dirty = r.dirty;  // a stale entry of the dirty list may already name this slot
    r = Record{};
    r.collider = &c;
    r.dirty = dirty;
    c._slot = static_cast<int>(slot);
    // Slots are reused but serials count on, so a collider that leaves and returns gets new pair
    // keys and is told of its overlaps as new ones.
    c._serial = _nextSerial++;
    c._pairCount = 0;
    c.transform().AddWatcher(static_cast<ITransformWatcher*>(&c));
    // Attach marks the collider only when its body changes, so one that has no body would never
    // reach the index without this.
    MarkDirty(c);
    Attach(c, NearestBody(c, nullptr));
}

void PhysicsWorld::Unregister(Collider& c) {
    if (c._slot < 0)
        return;
    uint32_t slot = static_cast<uint32_t>(c._slot);
    Record& r = _records[slot];
    // Must come before the collider leaves the index: sleepers resting on it are found by the
    // footprint it still has here.
    if (r.indexed)
        WakeNear(r.large, r.bounds, r.cells);
    Unindex(r, slot);
    // Cleared before Attach below, whose test on this field then keeps the freed slot off the
    // dirty list.
    r.collider = nullptr;
    _freeSlots.push_back(slot);
    c.transform().RemoveWatcher(static_cast<ITransformWatcher*>(&c));
    // Attach drops the link to the body, yet the exit calls at the end still have to reach that
    // body's object.
    Ref<Rigidbody> formerBody = c._attachedBody;
    Attach(c, nullptr);
    c._slot = -1;
    if (c._pairCount == 0)
        return;
    // Pairs end now, while the collider can still be read; its own object hears it too if still active.
    std::vector<TriggerPair> ended = EndPairsOf(c);
    c._pairCount = 0;
    Ref<Collider> self = &c;
    auto exit = [](Behaviour& b, Collider& o) { b.OnTriggerExit(o); };
    for (TriggerPair& p : ended) {
        // A pair whose enter was not sent yet, because an earlier callback removed the collider,
        // gets no exit either.
        if (!p.entered || !p.a || !p.b)
            continue;
        Ref<Collider> other = p.a == self ? p.b : p.a;
        Notify(*other, self, exit);
        // The first call may have destroyed either collider, so both are tested again.
        if (self && other)
            Notify(*self, other, exit, formerBody.Get());
    }
}

std::vector<PhysicsWorld::TriggerPair> PhysicsWorld::EndPairsOf(Collider& c) {
    std::vector<TriggerPair> ended;
    const uint64_t serial = c._serial;
    auto end = [&](TriggerPair& p) {
        if (p.ended)
            return;
        Collider* a = p.a.Get();
        Collider* b = p.b.Get();
        if (a != &c && b != &c)
            return;
        Collider* other = a == &c ? b : a;
        if (other)
            --other->_pairCount;
        // The pair is flagged and stays in the list, so the indexes in _pairsBySecond remain right
        // and a delivery under way can see that it ended.
        p.ended = true;
        ended.push_back(p);
    };
    // The upper half of a key is one serial, the lower half the other. For serial 3 this search
    // starts at 3 << 32 and takes a key made of 3 and 7; the search by second serial below finds
    // one made of 1 and 3.
    auto first = std::lower_bound(_pairs.begin(), _pairs.end(), serial << 32,
                                  [](const TriggerPair& p, uint64_t k) { return p.key < k; });
    for (auto it = first; it != _pairs.end() && (it->key >> 32) == serial; ++it)
        end(*it);
    // Built once per pair list and shared by the colliders that leave before the next delivery
    // replaces the list.
    if (!_pairsBySecondBuilt) {
        _pairsBySecond.resize(_pairs.size());
        for (size_t i = 0; i < _pairs.size(); ++i)
            _pairsBySecond[i] = static_cast<uint32_t>(i);
        std::stable_sort(_pairsBySecond.begin(), _pairsBySecond.end(), [this](uint32_t x, uint32_t y) {
            return static_cast<uint32_t>(_pairs[x].key) < static_cast<uint32_t>(_pairs[y].key);
        });
        _pairsBySecondBuilt = true;
    }
    auto second =
        std::lower_bound(_pairsBySecond.begin(), _pairsBySecond.end(), serial,
                         [this](uint32_t i, uint64_t k) { return static_cast<uint32_t>(_pairs[i].key) < k; });
    for (auto it = second; it != _pairsBySecond.end() && static_cast<uint32_t>(_pairs[*it].key) == serial;
         ++it)
        end(_pairs[*it]);
    // Both kinds were found in list order; deliver them in it, as the walk over the list did.
    std::stable_sort(ended.begin(), ended.end(),
                     [](const TriggerPair& x, const TriggerPair& y) { return x.key < y.key; });
    return ended;
}

void PhysicsWorld::MarkDirty(Collider& c) {
    Record& r = _records[static_cast<size_t>(c._slot)];
    if (r.dirty)
        return;
    r.dirty = true;
    _dirty.push_back(static_cast<uint32_t>(c._slot));
}

// Walks from the collider's own object up through its parents and takes the first registered body,
// so a body on a child wins over one higher up. Null means the collider counts as static.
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
    if (c._attachedBody) {
        // Both the body that loses the collider and the one that gains it wake, since a sleeper
        // repeats results found with its old set of colliders.
        c._attachedBody->WakeUp();
        std::erase(c._attachedBody->_colliders, &c);
    }
    c._attachedBody = body;
    if (body) {
        body->WakeUp();
        body->_colliders.push_back(&c);
    }
    // Colliders with and without a body live in separate indexes; a move tells the two apart.
    if (c._slot >= 0 && _records[static_cast<size_t>(c._slot)].collider == &c) {
        _records[static_cast<size_t>(c._slot)].changed = true;
        MarkDirty(c);
    }
}

void PhysicsWorld::RegisterBody(Rigidbody& b) {
    if (b._world)
        return;
    // Set before the search below, because NearestBody passes over bodies without a world.
    // Colliders that have a nearer body keep it, as Attach does nothing when the body is the same.
    b._world = this;
    b._bodySlot = _bodies.size();
    _bodies.push_back(&b);
    _bodySleep.emplace_back();
    for (Collider* c : b.gameObject().GetComponentsInChildren<Collider>())
        if (c->_slot >= 0)
            Attach(*c, NearestBody(*c, nullptr));
}

void PhysicsWorld::UnregisterBody(Rigidbody& b) {
    if (b._world != this)
        return;
    b.WakeUp();
    b._world = nullptr;
    // The list closes up at the next step, so that many bodies leaving in one frame stay linear.
    _bodies[b._bodySlot] = nullptr;
    ++_bodyHoles;
    // A copy, because Attach erases from the body's own list while this loop runs.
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
        // The last entry fills the gap, so removal needs no search: taking slot 4 out of {4, 9, 2}
        // leaves {2, 9}, and record 2 now has largeIndex 0.
        uint32_t moved = _large.back();
        _large[r.largeIndex] = moved;
        _records[moved].largeIndex = r.largeIndex;
        _large.pop_back();
    } else {
        (r.onBody ? _bodyIndex : _index).Remove(slot, r.cells);
    }
    r.indexed = false;
    CountStaticTrigger(r);
}

// Compares what should be counted with what the record says is counted, so repeated calls change
// each total at most once. A large trigger counts as static even on a body, since the large list
// is visited also by searches that skip colliders on bodies.
void PhysicsWorld::CountStaticTrigger(Record& r) {
    const bool counted = r.indexed && r.trigger && (r.large || !r.onBody);
    if (counted != r.staticTrigger) {
        r.staticTrigger = counted;
        counted ? ++_staticTriggers : --_staticTriggers;
    }
    const bool trigger = r.indexed && r.trigger;
    if (trigger != r.countedTrigger) {
        r.countedTrigger = trigger;
        trigger ? ++_triggers : --_triggers;
    }
}

void PhysicsWorld::FlushDirty() {
    for (size_t i = 0; i < _dirty.size(); ++i) {
        uint32_t slot = _dirty[i];
        Record& r = _records[slot];
        // Cleared for an empty slot too: the list is emptied at the end, and a flag left set would
        // keep the slot's next collider from being listed.
        r.dirty = false;
        if (!r.collider)
            continue;
        // What a sleeper's move could have read of this record, as it was.
        const Record before = r;
        r.changed = false;
        auto wake = [&] {
            if (_sleeping == 0)
                return;
            // Equal bytes count as unmoved, so a box holding NaN, which never equals itself, does
            // not wake its neighbours at each flush.
            if (!before.changed && before.indexed && before.trigger == r.trigger && before.layer == r.layer &&
                before.onBody == r.onBody && std::memcmp(&before.bounds, &r.bounds, sizeof r.bounds) == 0)
                return;
            if (before.indexed)
                WakeNear(before.large, before.bounds, before.cells);
            WakeNear(r.large, r.bounds, r.cells);
        };
        r.bounds = r.collider->WorldBounds();
        r.trigger = r.collider->IsTrigger();
        const int layer = r.collider->gameObject().Layer();
        r.layer = static_cast<int8_t>(layer >= 0 && layer < PhysicsLayers::Count ? layer : -1);
        bool finite = Finite(r.bounds);
        // A box with a NaN or infinite value gets no cells and goes to the large list. Of the
        // finite ones, 64 cells still go to a cell index and 65 to the list.
        CellRange cells = finite ? SpatialHash::CellsOf(r.bounds) : CellRange{};
        bool large = !finite || cells.CellCount() > LargeCells;
        bool onBody = r.collider->_attachedBody != nullptr;
        // The indexes are given only slot and cells, so a box that moves within its cells keeps
        // its entry and just has new bounds in the record. A large box that stays large has no
        // cell entry to move.
        if (r.indexed && large == r.large && (large || (cells == r.cells && onBody == r.onBody))) {
            r.onBody = onBody;  // a large box is listed alike with a body or without
            CountStaticTrigger(r);
            wake();
            continue;
        }
        // Has to run while the record still holds the old cells, large and onBody, which say where
        // the entry is.
        Unindex(r, slot);
        if (large) {
            r.largeIndex = static_cast<uint32_t>(_large.size());
            _large.push_back(slot);
        } else {
            (onBody ? _bodyIndex : _index).Insert(slot, cells);
        }
        r.cells = cells;
        r.large = large;
        r.onBody = onBody;
        r.indexed = true;
        CountStaticTrigger(r);
        wake();
    }
    _dirty.clear();
}

bool PhysicsWorld::Accepts(const Record& r, LayerMask mask, QueryTriggers triggers) const {
    // The record's copies: every query flushes first, and a layer outside 0..31 is in no mask.
    if (r.trigger && triggers == QueryTriggers::Ignore)
        return false;
    return mask.Contains(r.layer);
}

uint32_t PhysicsWorld::NextStamp() {
    // On wrap-around the old marks are wiped and 0 is skipped, as fresh records carry it;
    // otherwise a collider last stamped long ago could pass for already visited and be left out.
    if (++_stamp == 0) {
        for (Record& r : _records)
            r.stamp = 0;
        _stamp = 1;
    }
    return _stamp;
}

// ---- the step ----

void PhysicsWorld::CloseBodyHoles() {
    if (_bodyHoles == 0)
        return;
    size_t kept = 0;
    for (size_t i = 0; i < _bodies.size(); ++i)
        if (Rigidbody* b = _bodies[i]) {
            // Survivors keep their order, on which the order of found contacts depends, and their
            // sleep entries move with them: {A, null, C} becomes {A, C} with C in slot 1.
            b->_bodySlot = kept;
            _bodySleep[kept] = _bodySleep[i];
            _bodies[kept++] = b;
        }
    _bodies.resize(kept);
    _bodySleep.resize(kept);
    _bodyHoles = 0;
    _sleepChanged = true;
}

void PhysicsWorld::PhysicsStep(float fixedDelta) {
    CloseBodyHoles();
    FlushDirty();
    // A sleeper's stored results hold only for the step length and collision matrix they were
    // found with.
    if (fixedDelta != _sleepDelta || _layers.Version() != _sleepLayersVersion)
        WakeAll();
    _sleepDelta = fixedDelta;
    _sleepLayersVersion = _layers.Version();
    std::vector<Contact> contacts;
    // Everyone asleep as at the last step: the same contacts in the same order, none new.
    const bool allStill = _sleeping == _bodies.size() && !_sleepChanged && _dirty.empty();
    // Reset before the moves, so that a body falling asleep or waking during them makes the next
    // step walk the list again.
    _sleepChanged = false;
    if (!allStill)
        _found.clear();
    // No behaviour runs while bodies move, so the body list holds still.
    for (size_t i = 0; i < _bodies.size() && !allStill; ++i) {
        // What the bodies before it moved wakes it before its turn.
        if (!_dirty.empty())
            FlushDirty();
        // The keys go in at the sleeper's own turn, so an unchanged step yields the same list and
        // DeliverContacts can return early. The first key sits in the small entry, so a sleeper
        // with one contact needs no look at its Sleeper.
        if (const BodySleep& z = _bodySleep[i]; z.sleeper >= 0) {
            if (z.keyCount > 0) {
                _found.push_back(z.firstKey);
                if (z.keyCount > 1) {
                    const Sleeper& s = _sleepers[static_cast<size_t>(z.sleeper)];
                    _found.insert(_found.end(), s.keys.begin() + 1, s.keys.end());
                }
            }
            continue;
        }
        Rigidbody& body = *_bodies[i];
        const size_t first = contacts.size();
        CellRange reads;
        bool read = false;
        // MoveBody must stay left of the &&, or no body would move with sleep switched off. The
        // span passes only the contacts this body added, from first on.
        if (MoveBody(body, fixedDelta, contacts, reads, read) && _sleepEnabled)
            Sleep(body, reads, read, std::span<const Contact>(contacts).subspan(first));
        for (size_t c = first; c < contacts.size(); ++c)
            _found.push_back(contacts[c].key);
    }
    // The trigger search tests the bounds in the records, which lag behind the last moves until
    // this flush.
    FlushDirty();
    std::vector<TriggerPair> current;
    FindTriggerPairs(current);
    DeliverTriggers(std::move(current));
    if (!allStill)
        DeliverContacts(_found, std::move(contacts));
}

}  // namespace vg
