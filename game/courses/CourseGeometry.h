// Builds a course's static blocks in the scene: one solid box collider per layout box on the blocks
// layer, and one instanced draw per block kind with the faces hidden that touch another block.
#pragma once

#include <map>
#include <memory>
#include <string>

#include "engine/render/IRenderer.h"
#include "engine/scene/Component.h"
#include "game/courses/CourseLayout.h"

namespace vg {

class CourseGeometry final : public Behaviour {
public:
    // Creates the colliders as children of this object; call once after adding the component.
    void Build(const CourseLayout& layout);

    int CellCount() const { return _cellCount; }
    const std::map<std::string, InstanceBatch>& Batches() const { return _batches; }

    void LateUpdate() override;

private:
    std::map<std::string, InstanceBatch> _batches;
    int _cellCount = 0;
};

}  // namespace vg
