// The ordered checkpoints of a course, and the one that respawns and carries go to: the last
// complete one in course order (not the most recently touched).
#pragma once

#include <vector>

#include "engine/core/Vector.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"

namespace vg {

class PointTrigger;
class Transform;

class PointsContainer final : public Behaviour {
public:
    // Scene data, in course order.
    void Setup(const std::vector<PointTrigger*>& points);

    const std::vector<Ref<PointTrigger>>& Points() const { return _points; }
    bool CanDisplaceObjectToPoint() const { return LastCompletePoint() != nullptr; }
    // Null while no point is complete.
    PointTrigger* LastCompletePoint() const;
    int CompleteCount() const;
    // Does nothing while no point is complete.
    void DisplaceToLastCompletePoint(Transform& node, Vector3 offset) const;

private:
    std::vector<Ref<PointTrigger>> _points;
};

}  // namespace vg
