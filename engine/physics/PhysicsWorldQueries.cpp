// The physics world's queries: ray, line and box casts, sphere and box overlaps.
#include "engine/physics/PhysicsWorld.h"

#include <cmath>

#include "engine/physics/BoxSweep.h"
#include "engine/physics/PhysicsWorldInternals.h"

namespace vg {

using namespace physics_internal;

namespace {
// A cast from an infinite or NaN point, or along such a direction, has no cell walk that ends.
bool Finite(Vector3 v) {
    return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z);
}
}  // namespace

// ---- queries ----

template <typename Filter>
bool PhysicsWorld::Ray(Vector3 origin, Vector3 dir, float maxDistance, Filter&& accept, RaycastHit& hit) {
    // Large boxes are tested first, then each index is walked cell by cell from where the ray
    // enters it, so the search can end early. One stamp serves the whole query, so a collider
    // listed in several cells is tested once. The caller must pass a dir of unit length and flush
    // the index beforehand.
    uint32_t stamp = NextStamp();
    float best = maxDistance;
    bool found = false;
    auto test = [&](uint32_t slot) {
        Record& r = _records[slot];
        if (!accept(r))
            return;
        // The ray is swept as a box of no size, with best as its reach, so each hit shortens the
        // later tests. Before the first hit an equal distance counts too, which lets a box exactly
        // at maxDistance be found; after that a tie keeps the earlier hit.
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
    // Walk the cells along the ray (inside each index's extent), nearest first.
    for (const SpatialHash* index : {&_index, &_bodyIndex}) {
        if (!index->HasCells())
            continue;
        const CellRange& ext = index->Extent();
        // The reach starts at best, so a hit among the large boxes or in the first index also
        // shortens the walk that follows.
        float t0 = 0, t1 = best;
        if (!ClipToBox(origin, dir, ext.min.ToVector3(), (ext.max + Vector3Int::One()).ToVector3(), t0, t1))
            continue;
        Vector3 p = origin + dir * t0;
        Vector3Int cell, step;
        Vector3 tMax, tDelta;
        for (int i = 0; i < 3; ++i) {
            // The entry point can floor to a cell just outside: a ray entering through the upper
            // face of an extent whose last cell is 4 has p = 5, which is clamped back to 4.
            cell[i] = std::clamp(Mathf::FloorToInt(p[i]), ext.min[i], ext.max[i]);
            if (dir[i] > 1e-12f) {
                step[i] = 1;
                // Distance from the origin, not from p, to the next cell border on this axis. With
                // origin 0.25 and dir 0.5 in cell 0 it is 0.75 / 0.5 = 1.5, and further borders
                // follow every 1 / 0.5 = 2.
                tMax[i] = (static_cast<float>(cell[i] + 1) - origin[i]) / dir[i];
                tDelta[i] = 1.0f / dir[i];
            } else if (dir[i] < -1e-12f) {
                step[i] = -1;
                tMax[i] = (static_cast<float>(cell[i]) - origin[i]) / dir[i];
                tDelta[i] = -1.0f / dir[i];
            } else {
                step[i] = 0;
                // An infinite distance keeps an axis the ray does not move along from being chosen
                // for a step.
                tMax[i] = Mathf::Infinity;
                tDelta[i] = Mathf::Infinity;
            }
        }
        for (;;) {
            index->ForEachInCell(cell, [&](uint32_t slot) {
                Record& r = _records[slot];
                if (r.stamp == stamp)
                    return;
                r.stamp = stamp;
                test(slot);
            });
            int axis = tMax.x < tMax.y ? (tMax.x < tMax.z ? 0 : 2) : (tMax.y < tMax.z ? 1 : 2);
            float next = tMax[axis];
            // A box listed in this cell may be hit beyond it, so a hit ends the walk only when it
            // is no further than the next border. With a hit at 2.7 and the border at 2 the walk
            // goes on, since the next cell may hold something nearer.
            if ((found && best <= next) || next > t1)
                break;
            cell[axis] += step[axis];
            if (cell[axis] < ext.min[axis] || cell[axis] > ext.max[axis])
                break;
            tMax[axis] += tDelta[axis];
        }
    }
    return found;
}

// The same search as Ray for a moving box, with the same needs: a unit dir and a flushed index.
// The box can cover many cells at once, so its path is cut into short pieces and the cells around
// each piece are visited.
template <typename Filter>
bool PhysicsWorld::Sweep(Vector3 center, Vector3 half, Vector3 dir, float maxDistance, float skin,
                         Filter&& accept, RaycastHit& hit) {
    uint32_t stamp = NextStamp();
    float best = maxDistance;
    bool found = false;
    auto test = [&](uint32_t slot) {
        Record& r = _records[slot];
        if (!accept(r))
            return;
        auto h = SweepBox(center, half, dir, best, r.bounds, skin);
        if (h && (!found || h->distance < best)) {
            found = true;
            best = h->distance;
            // The contact point is taken with the box placed where it was stopped, not where it
            // started.
            Bounds at{center + dir * h->distance, half};
            hit = {ContactPoint(at, r.bounds, h->normal), h->normal, h->distance, r.collider};
        }
    };
    for (size_t i = 0; i < _large.size(); ++i) {
        _records[_large[i]].stamp = stamp;
        test(_large[i]);
    }
    // Limit the sweep to where the box can meet each index's extent, then take it a cell at a time.
    for (const SpatialHash* index : {&_index, &_bodyIndex}) {
        if (!index->HasCells())
            continue;
        const CellRange& ext = index->Extent();
        float from = 0, to = best;
        // Growing the extent by the half size on both sides lets the path of the centre alone be
        // clipped.
        if (!ClipToBox(center, dir, ext.min.ToVector3() - half,
                       (ext.max + Vector3Int::One()).ToVector3() + half, from, to))
            continue;
        for (float t = from;;) {
            // A path from 0 to 2.5 is taken as 0 to 1, 1 to 2 and 2 to 2.5. A hit no further than
            // the end of a piece is final, because boxes first listed by later pieces can only be
            // met beyond it.
            float t1 = std::fmin(t + 1.0f, to);
            Bounds a{center + dir * t, half}, b{center + dir * t1, half};
            CellRange cells = SpatialHash::CellsOf(Grown(Bounds::Union(a, b), skin + 1e-4f));
            index->ForEachInRange(cells, [&](uint32_t slot) {
                Record& r = _records[slot];
                if (r.stamp == stamp)
                    return;
                r.stamp = stamp;
                test(slot);
            });
            // The last test also ends sweeps so far out that a step of one cell no longer changes t.
            if ((found && best <= t1) || t1 >= to || !(t1 > t))
                break;
            t = t1;
        }
    }
    return found;
}

bool PhysicsWorld::Raycast(Vector3 origin, Vector3 direction, float maxDistance, RaycastHit& hit,
                           LayerMask mask, QueryTriggers triggers) {
    // An infinite length is no limit (the walk still ends where the world's boxes end); NaN is refused
    // with the negative lengths below.
    if (!Finite(origin) || !Finite(direction))
        return false;
    // With a unit direction, maxDistance and the hit's distance are world lengths however long the
    // given vector was.
    Vector3 dir = direction.Normalized();
    if (dir == Vector3::Zero() || !(maxDistance >= 0))
        return false;
    // Moved colliders must reach the index before the records are read, or the cast would test old
    // boxes.
    FlushDirty();
    return Ray(
        origin, dir, maxDistance, [&](const Record& r) { return Accepts(r, mask, triggers); }, hit);
}

bool PhysicsWorld::Linecast(Vector3 from, Vector3 to, RaycastHit& hit, LayerMask mask,
                            QueryTriggers triggers) {
    // Two finite ends can still lie further apart than a float holds.
    Vector3 d = to - from;
    float length = d.Magnitude();
    if (!Finite(from) || !Finite(to) || !std::isfinite(length))
        return false;
    return Raycast(from, d, length, hit, mask, triggers);
}

bool PhysicsWorld::BoxCast(Vector3 center, Vector3 halfExtents, Vector3 direction, float maxDistance,
                           RaycastHit& hit, LayerMask mask, QueryTriggers triggers) {
    if (!Finite(center) || !Finite(halfExtents) || !Finite(direction))
        return false;
    Vector3 dir = direction.Normalized();
    if (dir == Vector3::Zero() || !(maxDistance >= 0))
        return false;
    FlushDirty();
    // The sign of a half size is dropped, so the box cannot have its minimum above its maximum.
    Vector3 half{std::fabs(halfExtents.x), std::fabs(halfExtents.y), std::fabs(halfExtents.z)};
    return Sweep(
        center, half, dir, maxDistance, Skin, [&](const Record& r) { return Accepts(r, mask, triggers); },
        hit);
}

int PhysicsWorld::OverlapSphere(Vector3 center, float radius, std::span<Collider*> results, LayerMask mask,
                                QueryTriggers triggers) {
    if (results.empty() || !(radius >= 0))
        return 0;
    FlushDirty();
    int count = 0;
    float r2 = radius * radius;
    // The cells cover the cube around the sphere, so the squared distance decides. With radius 2,
    // a box whose nearest point is (1.5, 1.5, 0) away gives 4.5 > 4 and is left out; one that just
    // touches the sphere counts.
    Visit(SpatialHash::CellsOf({center, {radius, radius, radius}}), NextStamp(), [&](uint32_t slot) {
        const Record& r = _records[slot];
        // Once results is full, further colliders are passed over, so the return value is the
        // number stored, not the number overlapping. They come in the order visited, not by
        // distance.
        if (static_cast<size_t>(count) < results.size() && Accepts(r, mask, triggers) &&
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
        // The overlap has to be deeper than Skin, so boxes resting against the query's faces are
        // not reported.
        if (static_cast<size_t>(count) < results.size() && Accepts(r, mask, triggers) &&
            BoundsOverlap(query, r.bounds, Skin))
            results[static_cast<size_t>(count++)] = r.collider;
    });
    return count;
}

}  // namespace vg
