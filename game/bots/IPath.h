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
};

}  // namespace vg
