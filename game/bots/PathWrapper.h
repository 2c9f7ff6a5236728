// A computed path as an IPath: reads the finder's path object, which fills in at a frame boundary.
#pragma once

#include <memory>

#include "game/bots/IPath.h"

namespace vg {

class PathWrapper final : public IPath {
public:
    explicit PathWrapper(std::shared_ptr<const VoxelPath> path) : _path(std::move(path)) {}

    PathState CompleteState() const override { return _path ? _path->State() : PathState::Error; }
    std::vector<Vector3> VectorPath() const override { return WayPoints(); }
    const std::vector<Vector3>& WayPoints() const override {
        static const std::vector<Vector3> none;
        return _path ? _path->Points() : none;
    }

private:
    std::shared_ptr<const VoxelPath> _path;
};

}  // namespace vg
