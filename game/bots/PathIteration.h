// A cursor over a path's waypoints.
#pragma once

#include <memory>

#include "game/bots/IPath.h"

namespace vg {

class PathIteration {
public:
    explicit PathIteration(std::shared_ptr<const IPath> path) : _path(std::move(path)) {}

    int CurrentWayPoint() const { return _currentWayPoint; }
    void SetCurrentWayPoint(int wayPoint) { _currentWayPoint = wayPoint; }
    int WayPointCount() const { return static_cast<int>(_path->WayPoints().size()); }
    // Throws ArgumentOutOfRangeException when the cursor is off the points (none yet, for one).
    Vector3 WayPointPosition() const;
    bool ReachedEnd() const { return _currentWayPoint >= WayPointCount() - 1; }
    bool PathNotCalculated() const { return _path->CompleteState() == PathState::NotCalculated; }
    bool PathCompleted() const {
        return !PathNotCalculated() && _path->CompleteState() == PathState::Complete;
    }
    // Error or partial: such a path is never followed.
    bool PathFailed() const {
        return _path->CompleteState() == PathState::Error || _path->CompleteState() == PathState::Partial;
    }
    void NextWayPoint() { ++_currentWayPoint; }

private:
    std::shared_ptr<const IPath> _path;
    int _currentWayPoint = 0;
};

}  // namespace vg
