// The course's checkpoint counter label: how many checkpoints are complete.
#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Object.h"

namespace vg {

class PointsContainer;
class Text;

class PointsView final : public Behaviour {
public:
    void Setup(PointsContainer& container, Text& text);
    void Update() override;

private:
    Ref<PointsContainer> _container;
    Ref<Text> _text;
};

}  // namespace vg
