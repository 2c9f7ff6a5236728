/*
 * Builds one walkable path from the straight parts laid out in the scene and keeps its reverse
 * beside it, so a lookup by two islands can choose a direction without recomputing.
 */
#include "game/bots/PredefinedPathObject.h"

#include "engine/core/Log.h"

namespace vg {

void PredefinedPathObject::Setup(std::vector<PathPart> pathParts, GameObject* point1, GameObject* point2) {
    _pathParts = std::move(pathParts);
    _point1 = point1;
    _point2 = point2;
}

void PredefinedPathObject::Start() {
    PredefinedPath path;
    for (const PathPart& part : _pathParts) {
        if (!part.StartWayPoint()) {
            Log::Error("Path part without a start way point on: {0}", gameObject().Name());
            // A part with no start is reported and skipped; the parts around it still merge.
            continue;
        }
        // Each part joins what came before it, so the list order given to Setup is the walking
        // order.
        path = path.MergePath(PredefinedPath(part.StartWayPoint()->transform().Position(),
                                             part.EndWayPointOffset(), part.zOffset()));
    }
    if (path.Points().empty())
        Log::Error("Predefined path has no points: {0}", gameObject().Name());
    _path = path;
    _reversedPath = path.ReversePath();
}

bool PredefinedPathObject::IsPath(const GameObject* point1, const GameObject* point2, bool& reverse) const {
    bool forward = _point1.Get() == point1 && _point2.Get() == point2;
    reverse = _point1.Get() == point2 && _point2.Get() == point1;
    return forward || reverse;
}

}  // namespace vg
