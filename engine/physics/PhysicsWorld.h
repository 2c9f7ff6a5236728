// The physics of the game: box colliders in a cell index, bodies moved by swept axis-separated steps,
// trigger and contact notifications, and ray, line, box and overlap queries. One per engine.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "engine/core/Vector.h"
#include "engine/physics/Bounds.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/PhysicsLayers.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SpatialHash.h"
#include "engine/scene/Object.h"
#include "engine/time/FrameLoop.h"

namespace vg {

enum class QueryTriggers { Ignore, Collide };

struct RaycastHit {
    Vector3 point;
    Vector3 normal;
    float distance = 0;
    Collider* collider = nullptr;
};

// Rules the callers rely on:
// - Triggers: a trigger collider and another collider (solid or trigger) make a pair while they
//   overlap, their layers collide and at least one of them has a body. So a static trigger box
//   sees a character with a body, and a static trigger never reacts to the static blocks around it.
//   Enter comes at the first step of overlap, stay at every later step, exit at the first step
//   apart; a collider disabled, deactivated or destroyed sends exit at once, while it can still be
//   read.
// - Contacts: a dynamic body that meets a solid collider in its move (touching counts, so resting
//   on a floor keeps the contact) sends collision enter once, at the first step of contact.
// - Notifications go to every active, enabled behaviour of both colliders' objects, and of the
//   body's object when the collider sits on a child; a failing callback is logged.
// - Sleep: a body that a step left exactly as it found it (no velocity, no spin, not moved, not sunk
//   into a block) sleeps; later steps repeat its contacts and trigger pairs without working them
//   out, until a change it could feel wakes it: one of its own values set to a new one, a collider
//   changed, added or removed in the cells it read, the collision matrix or the step length.
// - Queries: a ray that starts inside a box does not hit that box. Overlap queries need shared
//   volume: boxes that only touch do not overlap.
class PhysicsWorld : public IFrameSystem {
public:
    // Touching closer than this is contact, not overlap; it absorbs rounding at the faces.
    static constexpr float Skin = 1e-3f;

    PhysicsWorld();
    ~PhysicsWorld() override;
    PhysicsWorld(const PhysicsWorld&) = delete;
    PhysicsWorld& operator=(const PhysicsWorld&) = delete;

    Vector3 Gravity() const { return {0, -9.81f, 0}; }
    PhysicsLayers& Layers() { return _layers; }
    const PhysicsLayers& Layers() const { return _layers; }
    void SetLayerCollision(int layerA, int layerB, bool collide) {
        _layers.SetLayerCollision(layerA, layerB, collide);
    }
    bool LayersCollide(int a, int b) const { return _layers.LayersCollide(a, b); }

    bool Raycast(Vector3 origin, Vector3 direction, float maxDistance, RaycastHit& hit,
                 LayerMask mask = LayerMask::Everything(), QueryTriggers triggers = QueryTriggers::Ignore);
    bool Linecast(Vector3 from, Vector3 to, RaycastHit& hit, LayerMask mask = LayerMask::Everything(),
                  QueryTriggers triggers = QueryTriggers::Ignore);
    // A box of the given half extents moved from center along direction; boxes it starts in are ignored.
    bool BoxCast(Vector3 center, Vector3 halfExtents, Vector3 direction, float maxDistance, RaycastHit& hit,
                 LayerMask mask = LayerMask::Everything(), QueryTriggers triggers = QueryTriggers::Ignore);
    // Fill results with at most results.size() colliders and answer how many.
    int OverlapSphere(Vector3 center, float radius, std::span<Collider*> results,
                      LayerMask mask = LayerMask::Everything(),
                      QueryTriggers triggers = QueryTriggers::Ignore);
    int OverlapBox(Vector3 center, Vector3 halfExtents, std::span<Collider*> results,
                   LayerMask mask = LayerMask::Everything(), QueryTriggers triggers = QueryTriggers::Ignore);

    // One fixed step: move the bodies, then tell behaviours about contacts and triggers.
    void PhysicsStep(float fixedDelta) override;

    size_t ColliderCount() const { return _records.size() - _freeSlots.size(); }
    size_t BodyCount() const { return _bodies.size() - _bodyHoles; }
    size_t SleepingCount() const { return _sleeping; }
    // On by default; off wakes every body and keeps them awake (a run to compare against).
    void SetSleepEnabled(bool enabled);
    bool SleepEnabled() const { return _sleepEnabled; }

private:
    friend class Collider;
    friend class Rigidbody;

    struct Record {
        Collider* collider = nullptr;
        Bounds bounds;
        CellRange cells;
        uint32_t stamp = 0;
        uint32_t largeIndex = 0;
        bool indexed = false;
        bool large = false;
        bool onBody = false;  // indexed in _bodyIndex rather than _index
        bool dirty = false;
        // The collider's trigger flag and its object's layer (-1 when outside 0..31), as of the last
        // flush: moves and pair searches test the boxes around them without reading each collider.
        bool trigger = false;
        int8_t layer = -1;
        bool staticTrigger = false;   // counted in _staticTriggers
        bool countedTrigger = false;  // counted in _triggers
        bool changed = false;         // since the last flush, in a way its own copies do not show
    };
    struct TriggerPair {
        uint64_t key;
        Ref<Collider> a, b;
        bool entered;
        bool ended = false;  // a collider left the world since the step that found the pair
    };
    // Raw pointers: no behaviour runs between the moves that find contacts and their delivery, and
    // a sleeper's copies are dropped when either collider leaves (that wakes it).
    struct Contact {
        uint64_t key;
        Collider* self;
        Collider* other;
        Vector3 normal, point;
    };
    // A body asleep: the cells its last move and trigger search read, and what they found. Only the
    // keys of its contacts are kept: a contact a sleeper repeats was found the step before, so it
    // is never new and its details are never delivered.
    struct Sleeper {
        Rigidbody* body = nullptr;
        CellRange cells;
        std::vector<uint64_t> keys;
        std::vector<TriggerPair> pairs;
        bool pairsKnown = false;  // found at the first trigger search after it fell asleep
    };
    // Beside the body list, so that a step over a crowd of sleepers reads one small entry each.
    struct BodySleep {
        int32_t sleeper = -1;  // sleeper id, -1 while awake
        uint16_t keyCount = 0;
        bool noPairs = false;  // its trigger pairs are known and there are none
        uint64_t firstKey = 0;
    };

    void Register(Collider& c);
    void Unregister(Collider& c);
    void MarkDirty(Collider& c);
    void RegisterBody(Rigidbody& b);
    void UnregisterBody(Rigidbody& b);
    void Relink(Rigidbody& body, Rigidbody* leaving);
    static Rigidbody* NearestBody(const Collider& c, const Rigidbody* except);
    void Attach(Collider& c, Rigidbody* body);
    // Ends the pairs the collider is in without a walk over every pair: those whose key starts
    // with its serial are one run of the sorted list, the others are found through _pairsBySecond.
    std::vector<TriggerPair> EndPairsOf(Collider& c);
    void CloseBodyHoles();

    void FlushDirty();
    void Unindex(Record& r, uint32_t slot);
    // Keeps _staticTriggers (indexed triggers without a body, and large ones) and _triggers (every
    // indexed trigger) in step with the record.
    void CountStaticTrigger(Record& r);
    bool Accepts(const Record& r, LayerMask mask, QueryTriggers triggers) const;
    // Calls fn(slot) once per stamp for each collider whose cells meet the range, large ones included.
    // Colliders on bodies are visited in cells holding at most bodiesPerCell of them; 0 skips them.
    template <typename Fn>
    void Visit(const CellRange& range, uint32_t stamp, Fn&& fn,
               uint32_t bodiesPerCell = SpatialHash::NoLimit);
    uint32_t NextStamp();
    // Nearest sweep hit of a box (half = 0 for a ray) among colliders that pass the filter.
    template <typename Filter>
    bool Sweep(Vector3 center, Vector3 half, Vector3 direction, float maxDistance, float skin,
               Filter&& accept, RaycastHit& hit);
    template <typename Filter>
    bool Ray(Vector3 origin, Vector3 direction, float maxDistance, Filter&& accept, RaycastHit& hit);

    // Answers whether the move left the body exactly as it found it; reads grows by the cells it read.
    bool MoveBody(Rigidbody& body, float dt, std::vector<Contact>& contacts, CellRange& reads, bool& read);
    // The shortest move that takes the box out of the solids without a body it is sunk into, or zero.
    template <typename Filter>
    Vector3 PushOutOfStatic(const Bounds& box, Filter&& solid, bool& sunk);
    // Puts the body to sleep with the contacts its still move found, if its cells are few.
    void Sleep(Rigidbody& body, CellRange reads, bool read, std::span<const Contact> contacts);
    void WakeSleeper(uint32_t id);
    void WakeAll();
    // Wakes the sleepers whose cells a record with this footprint meets.
    void WakeNear(bool large, const Bounds& bounds, const CellRange& cells);
    void FindTriggerPairs(std::vector<TriggerPair>& out);
    void DeliverTriggers(std::vector<TriggerPair> current);
    // found: every contact key of the step in the order the moves found them, the sleepers' too;
    // contacts: the ones the moves worked out (a sleeper's are never new).
    void DeliverContacts(const std::vector<uint64_t>& found, std::vector<Contact> contacts);
    Collider* TouchingCollider(Rigidbody& body, Vector3 offset, int axis, float move, bool positive,
                               const Bounds& other);
    // Calls fn(behaviour, other) on the behaviours of self's object and of its body's object (the
    // attached body unless told), while other lives.
    template <typename Fn>
    static void Notify(Collider& self, Ref<Collider> other, Fn&& fn, Rigidbody* body = nullptr);

    PhysicsLayers _layers;
    std::vector<Record> _records;
    std::vector<uint32_t> _freeSlots;
    std::vector<uint32_t> _dirty;
    std::vector<uint32_t> _large;
    SpatialHash _index;      // colliders without a body: blocks, areas, static triggers
    SpatialHash _bodyIndex;  // colliders on bodies, which move and may crowd one cell
    uint32_t _stamp = 0;
    uint32_t _nextSerial = 1;
    std::vector<Rigidbody*> _bodies;    // in the order they joined; null where one left
    std::vector<BodySleep> _bodySleep;  // by body slot
    std::vector<uint64_t> _found;       // the step's contact keys, kept for its capacity
    size_t _bodyHoles = 0;
    std::vector<TriggerPair> _pairs;       // sorted by key
    std::vector<uint32_t> _pairsBySecond;  // indexes of _pairs by the key's second serial, built on demand
    bool _pairsBySecondBuilt = false;
    std::vector<uint64_t> _contactKeys;    // keys of the last step, sorted, each as often as found
    std::vector<uint64_t> _contactsFound;  // the same keys in the order the moves found them
    size_t _staticTriggers = 0;            // a solid collider on a body can only pair with these
    size_t _triggers = 0;                  // no trigger, no pair
    std::vector<uint32_t> _scratch;
    std::vector<Sleeper> _sleepers;  // by id; body null where free
    std::vector<uint32_t> _freeSleepers;
    SpatialHash _sleepIndex;  // sleeper ids by the cells they read
    size_t _sleeping = 0;
    bool _sleepChanged = true;  // a body fell asleep, woke, joined or left since the last step began
    bool _sleepEnabled = true;
    float _sleepDelta = 0;  // the step length the sleepers' moves were made with
    uint64_t _sleepLayersVersion = 0;
    std::vector<uint32_t> _wakeScratch;
};

}  // namespace vg
