// A path handed out when it is asked for and filled by the path finder at a frame boundary:
// its state and its points (feet positions at cell centres, start first).
#pragma once

#include <vector>

#include "engine/core/Vector.h"

namespace vg {

enum class PathState { NotCalculated, Error, Complete, Partial };

class VoxelPath {
public:
    PathState State() const { return _state; }
    const std::vector<Vector3>& Points() const { return _points; }

private:
    friend class VoxelPathFinder;
    PathState _state = PathState::NotCalculated;
    std::vector<Vector3> _points;
};

}  // namespace vg
