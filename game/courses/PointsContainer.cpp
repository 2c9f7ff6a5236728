/*
 * Keeps refs to a course's checkpoints and searches them afresh on every query, so no cached
 * answer can go stale when a point's flag changes. Refs that yield null are skipped.
 */
#include "game/courses/PointsContainer.h"

#include "engine/scene/GameObject.h"
#include "game/courses/PointTrigger.h"

namespace vg {

void PointsContainer::Setup(const std::vector<PointTrigger*>& points) {
    _points.assign(points.begin(), points.end());
}

PointTrigger* PointsContainer::LastCompletePoint() const {
    // Walks from the end: with points 1 and 3 of 4 complete, it returns point 3.
    for (auto it = _points.rbegin(); it != _points.rend(); ++it)
        if (PointTrigger* point = it->Get(); point && point->Complete())
            return point;
    return nullptr;
}

int PointsContainer::CompleteCount() const {
    int count = 0;
    for (const Ref<PointTrigger>& point : _points)
        if (point && point->Complete())
            ++count;
    return count;
}

void PointsContainer::DisplaceToLastCompletePoint(Transform& node, Vector3 offset) const {
    if (PointTrigger* point = LastCompletePoint())
        node.SetPosition(point->transform().Position() + offset);
}

}  // namespace vg
