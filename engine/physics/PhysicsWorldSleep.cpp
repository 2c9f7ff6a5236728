// The physics world's sleepers: bodies at rest that the steps pass over until something near them
// changes. Waking is exact because a sleeper's move would have found the same nothing: everything
// that move and its trigger search read lies in its cells, and every change there wakes it.
#include "engine/physics/PhysicsWorld.h"

#include "engine/physics/FreeSlots.h"
#include "engine/physics/PhysicsWorldInternals.h"

namespace vg {

using namespace physics_internal;

namespace {
// A body reading more cells than this stays awake: its sleep would cost more to keep than to skip.
constexpr long long MaxSleepCells = 64;
}  // namespace

void PhysicsWorld::SetSleepEnabled(bool enabled) {
    _sleepEnabled = enabled;
    if (!enabled)
        WakeAll();
}

void PhysicsWorld::Sleep(Rigidbody& body, CellRange reads, bool read, std::span<const Contact> contacts) {
    if (body._colliders.empty())
        return;  // nothing to index it by; a body without colliders costs next to nothing anyway
    // Its trigger search reads its colliders' cells, trigger colliders included.
    for (Collider* c : body._colliders) {
        const Record& r = _records[static_cast<size_t>(c->_slot)];
        if (!r.indexed || r.large)
            return;
        if (!read) {
            reads = r.cells;
            read = true;
            continue;
        }
        for (int i = 0; i < 3; ++i) {
            reads.min[i] = std::min(reads.min[i], r.cells.min[i]);
            reads.max[i] = std::max(reads.max[i], r.cells.max[i]);
        }
    }
    if (reads.CellCount() > MaxSleepCells)
        return;
    const uint32_t id = TakeFreeSlot(_sleepers, _freeSleepers);
    Sleeper& s = _sleepers[id];
    s.body = &body;
    s.cells = reads;
    s.keys.clear();
    for (const Contact& c : contacts)
        s.keys.push_back(c.key);
    s.pairs.clear();
    s.pairsKnown = false;
    _sleepIndex.Insert(id, reads);
    body._sleepSlot = static_cast<int>(id);
    _sleepChanged = true;
    BodySleep& z = _bodySleep[body._bodySlot];
    z.sleeper = static_cast<int32_t>(id);
    z.keyCount = static_cast<uint16_t>(std::min<size_t>(s.keys.size(), UINT16_MAX));
    z.firstKey = s.keys.empty() ? 0 : s.keys[0];
    z.noPairs = false;
    ++_sleeping;
}

void PhysicsWorld::WakeSleeper(uint32_t id) {
    Sleeper& s = _sleepers[id];
    if (!s.body)
        return;
    _sleepIndex.Remove(id, s.cells);
    s.body->_sleepSlot = -1;
    _sleepChanged = true;
    _bodySleep[s.body->_bodySlot] = BodySleep{};
    s.body = nullptr;
    s.keys.clear();
    s.pairs.clear();
    s.pairsKnown = false;
    _freeSleepers.push_back(id);
    --_sleeping;
}

void PhysicsWorld::WakeAll() {
    if (_sleeping == 0)
        return;
    for (uint32_t id = 0; id < _sleepers.size(); ++id)
        WakeSleeper(id);
}

void PhysicsWorld::WakeNear(bool large, const Bounds& bounds, const CellRange& cells) {
    if (_sleeping == 0)
        return;
    if (large) {
        // Every visit tests large boxes against its range, which lies inside the sleeper's cells.
        for (uint32_t id = 0; id < _sleepers.size(); ++id)
            if (_sleepers[id].body && RangesMeet(bounds, _sleepers[id].cells))
                WakeSleeper(id);
        return;
    }
    // Waking edits the lists being walked: gather first.
    _wakeScratch.clear();
    _sleepIndex.ForEachInRange(cells, [&](uint32_t id) { _wakeScratch.push_back(id); });
    for (uint32_t id : _wakeScratch)
        WakeSleeper(id);
}

}  // namespace vg
