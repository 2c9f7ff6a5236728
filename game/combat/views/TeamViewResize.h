// Nudges the rectangles beside a team panel to the right as the panel's content grows: once per
// pair of active nodes beyond the first few.
#pragma once

#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"

namespace vg {

class RectTransform;

class TeamViewResize final : public Behaviour {
public:
    // Scene data; the move happens at once. offset must be finite.
    void Setup(std::vector<RectTransform*> objects, GameObject& content, float offset);

    // Active nodes in the content's tree, the content included.
    static int ActiveNodes(const GameObject& content);

private:
    std::vector<Ref<RectTransform>> _objects;
};

}  // namespace vg
