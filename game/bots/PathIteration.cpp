/*
 * Looks up the waypoint under the cursor, checking its bounds on each call because the path's
 * points may arrive later.
 */
#include "game/bots/PathIteration.h"

#include "engine/core/Errors.h"

namespace vg {

Vector3 PathIteration::WayPointPosition() const {
    const std::vector<Vector3>& points = _path->WayPoints();
    if (_currentWayPoint < 0 || _currentWayPoint >= static_cast<int>(points.size()))
        throw ArgumentOutOfRangeException("index");
    return points[static_cast<size_t>(_currentWayPoint)];
}

}  // namespace vg
