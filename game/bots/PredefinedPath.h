// A path laid out in the scene rather than computed: straight runs over the void between islands,
// always complete. Paths are values; reversing and merging make new ones.
#pragma once

#include <vector>

#include "game/bots/IPath.h"

namespace vg {

class PredefinedPath final : public IPath {
public:
    static constexpr float YOffset = 1.0f;
    static constexpr float SecondAxeOffset = 0.5f;

    PredefinedPath() = default;
    explicit PredefinedPath(std::vector<Vector3> points) : _vectorPath(std::move(points)) {}
    // endPointOffset + 1 points one cell apart along +z (zOffset) or +x from start, one unit above
    // it and centred across the run.
    PredefinedPath(Vector3 start, int endPointOffset, bool zOffset);

    PathState CompleteState() const override { return PathState::Complete; }
    // A fresh copy each call; callers may change it.
    std::vector<Vector3> VectorPath() const override { return _vectorPath; }
    const std::vector<Vector3>& WayPoints() const override { return _vectorPath; }
    const std::vector<Vector3>& Points() const { return _vectorPath; }

    PredefinedPath ReversePath() const;
    PredefinedPath MergePath(const PredefinedPath& other) const;

private:
    std::vector<Vector3> _vectorPath;
};

}  // namespace vg
