/*
 * Splits path following between callers, who name a target, and Update, which walks the path. A
 * new target replaces the iteration; Update leaves it alone until its path is complete, then
 * advances the cursor and passes on a direction. Arrival and StopMovement both end in
 * ResetIteration, which also halts the body.
 */
#include "game/bots/PathMovement.h"

#include "engine/core/Errors.h"
#include "engine/services/paths/VoxelPathFinder.h"
#include "game/bots/PathWrapper.h"

namespace vg {

namespace {
// Ignores height, so a waypoint above or below the bot can still count as reached.
float HorizontalDistance(Vector3 a, Vector3 b) {
    float dx = a.x - b.x, dz = a.z - b.z;
    return std::sqrt(dx * dx + dz * dz);
}
bool Same(Vector3 a, Vector3 b) {
    return (a - b).SqrMagnitude() < 1e-10f;
}
}  // namespace

void PathMovement::Setup(GameObject* jumpPoint, PathRequester* requester, float nextWayPointDistance,
                         float minDistanceDelta) {
    _jumpPoint = jumpPoint;
    _requester = requester;
    _nextWayPointDistance = nextWayPointDistance;
    _minDistanceDelta = minDistanceDelta;
}

void PathMovement::Initialize(IBotMovementExecution* movementExecution) {
    if (!movementExecution)
        throw NullReferenceException("movementExecution");
    _movementExecution = movementExecution;
}

// A path without points counts too unless it failed, since cursor 0 >= 0 - 1; new targets are then
// ignored as well.
bool PathMovement::OnLastWayPoint() const {
    // A failed path may hold no point at all and so look finished; it must not stand for success,
    // or a bot whose target cannot be reached would report progress forever.
    return _pathIteration && _pathIteration->ReachedEnd() && !_pathIteration->PathFailed();
}

bool PathMovement::TryExecutePathMovement(Vector3 position) {
    if (OnLastWayPoint())
        return true;
    // Measured from the last accepted target, so small drifts add up: a goal creeping 0.5 per call
    // is accepted on the second call, at 1.0.
    if (!Same(position, _targetPosition) &&
        Vector3::Distance(position, _targetPosition) > MinPathSeekingDistance) {
        // Stored whatever the outcome, so a failed search is not repeated until the target moves
        // far enough.
        _targetPosition = position;
        std::shared_ptr<VoxelPath> path;
        if (PathRequester* requester = _requester.Get()) {
            requester->CancelCurrentPathRequest();
            path = requester->StartPath(transform().Position(), position);
        } else {
            path = VoxelPathFinder::Failed();
        }
        _pathIteration = std::make_unique<PathIteration>(std::make_shared<PathWrapper>(path));
    }
    return Result();
}

bool PathMovement::TryExecutePathMovement(const GameObject* target) {
    // Reports failure but leaves the path under way untouched.
    if (!target || target->IsDestroyed())
        return false;
    return TryExecutePathMovement(target->transform().Position());
}

bool PathMovement::TryExecutePathMovement(const PredefinedPath* path) {
    if (!path)
        return false;
    if (OnLastWayPoint())
        return true;
    if (path->Points().empty())
        return false;
    Vector3 last = path->Points().back();
    // Compares end points only: another path with the same end does not replace the current one.
    if (!Same(last, _targetPosition)) {
        _targetPosition = last;
        // Iterates over a copy, so the caller's path need not outlive this call.
        _pathIteration = std::make_unique<PathIteration>(std::make_shared<PredefinedPath>(*path));
    }
    return Result();
}

bool PathMovement::Result() const {
    // A search still pending counts as progress, so callers do not give up early.
    if (!_pathIteration || _pathIteration->PathNotCalculated())
        return true;
    return _pathIteration->PathCompleted();
}

void PathMovement::ResetIteration() {
    _pathIteration.reset();
    // The remembered target goes too, because a goal equal to it would start no new path.
    _targetPosition = Vector3::Zero();
    if (_movementExecution)
        _movementExecution->Stop();
}

void PathMovement::Update() {
    if (!_pathIteration || !_pathIteration->PathCompleted())
        return;
    PathIteration& it = *_pathIteration;
    int count = it.WayPointCount();
    // A complete path may be empty, and WayPointPosition would throw on it.
    if (it.CurrentWayPoint() < 0 || it.CurrentWayPoint() >= count)
        return;
    Vector3 position = transform().Position();
    float distance = HorizontalDistance(position, it.WayPointPosition());
    // Can pass several points in one frame: with points at 0, 1, 2 and 3, the bot at 0 and a reach
    // of 2, it settles on 2. The last point is never skipped.
    while (distance < _nextWayPointDistance && it.CurrentWayPoint() < count - 1) {
        it.NextWayPoint();
        distance = HorizontalDistance(position, it.WayPointPosition());
    }
    if (it.CurrentWayPoint() == count - 1 && distance < _minDistanceDelta) {
        ResetIteration();
        // Must return at once, as the reset has destroyed the iteration behind it.
        return;
    }
    Vector3 from = _jumpPoint ? _jumpPoint->transform().Position() : position;
    if (_movementExecution)
        _movementExecution->ExecuteMovement(it.WayPointPosition() - from);
}

}  // namespace vg
