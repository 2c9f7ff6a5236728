// A scene object joining two islands by a predefined path built from its parts when it starts.
#pragma once

#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "game/bots/PathPart.h"
#include "game/bots/PredefinedPath.h"

namespace vg {

class PredefinedPathObject final : public Behaviour {
public:
    void Setup(std::vector<PathPart> pathParts, GameObject* point1, GameObject* point2);

    GameObject* Point1() const { return _point1.Get(); }
    GameObject* Point2() const { return _point2.Get(); }
    const PredefinedPath& Path() const { return _path; }
    const PredefinedPath& ReversedPath() const { return _reversedPath; }

    // True when this object joins the two islands either way; reverse tells which way (an island
    // joined to itself counts as reversed).
    bool IsPath(const GameObject* point1, const GameObject* point2, bool& reverse) const;

    void Start() override;

private:
    std::vector<PathPart> _pathParts;
    Ref<GameObject> _point1, _point2;
    PredefinedPath _path, _reversedPath;
};

}  // namespace vg
