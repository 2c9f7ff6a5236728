/*
 * Keeps at most one path request alive per body by cancelling the previous one before starting the
 * next.
 */
#include "engine/services/paths/PathRequester.h"

#include "engine/services/paths/VoxelPathFinder.h"

namespace vg {

void PathRequester::Setup(VoxelPathFinder* finder, const IVoxelWorld* world) {
    _finder = finder;
    _world = world;
}

std::shared_ptr<VoxelPath> PathRequester::StartPath(Vector3 start, Vector3 end) {
    if (!_finder || !_world)
        return VoxelPathFinder::Failed();
    CancelCurrentPathRequest();  // one request per body: a new one replaces the last
    _current = _finder->StartPath(*_world, start, end);
    return _current;
}

void PathRequester::CancelCurrentPathRequest() {
    // Harmless for a path already delivered: the finder no longer lists it. A cancelled path stays
    // NotCalculated for whoever still holds it.
    if (_finder && _current)
        _finder->Cancel(_current);
    _current.reset();
}

}  // namespace vg
