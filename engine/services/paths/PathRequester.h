// A body's path requester: starts paths over the world it was given, one at a time, and cancels
// the one still running when asked or when the body goes away.
#pragma once

#include <memory>

#include "engine/scene/Component.h"
#include "engine/services/paths/IVoxelWorld.h"
#include "engine/services/paths/VoxelPath.h"

namespace vg {

class VoxelPathFinder;

class PathRequester final : public Behaviour {
public:
    // Both borrowed; they outlive the body (the finder is the engine's, the world the scene's).
    void Setup(VoxelPathFinder* finder, const IVoxelWorld* world);
    // Cancels the request still running. Without a finder or world the path is an error at once.
    std::shared_ptr<VoxelPath> StartPath(Vector3 start, Vector3 end);
    void CancelCurrentPathRequest();

    void OnDestroy() override { CancelCurrentPathRequest(); }

private:
    VoxelPathFinder* _finder = nullptr;
    const IVoxelWorld* _world = nullptr;
    std::shared_ptr<VoxelPath> _current;
};

}  // namespace vg
