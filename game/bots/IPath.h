// A path a bot can follow: how far its computation got and its points in world space.
#pragma once

#include <vector>

#include "engine/core/Vector.h"
#include "engine/services/paths/VoxelPath.h"

namespace vg {

class IPath {
public:
    virtual ~IPath() = default;
    virtual PathState CompleteState() const = 0;
    virtual std::vector<Vector3> VectorPath() const = 0;
    // The same points without a copy, for the cursor that reads them every frame; valid while the
    // path lives and until it is next filled.
    virtual const std::vector<Vector3>& WayPoints() const = 0;
};

}  // namespace vg
