// One straight run of a predefined path, as laid out in the scene: where it starts, how many cells
// it runs and whether along z or x.
#pragma once

#include "engine/scene/GameObject.h"

namespace vg {

class PathPart {
public:
    PathPart() = default;
    PathPart(GameObject* startWayPoint, int endWayPointOffset, bool zOffset)
        : _startWayPoint(startWayPoint), _endWayPointOffset(endWayPointOffset), _zOffset(zOffset) {}

    GameObject* StartWayPoint() const { return _startWayPoint.Get(); }
    int EndWayPointOffset() const { return _endWayPointOffset; }
    bool zOffset() const { return _zOffset; }

private:
    Ref<GameObject> _startWayPoint;
    int _endWayPointOffset = 0;
    bool _zOffset = false;
};

}  // namespace vg
