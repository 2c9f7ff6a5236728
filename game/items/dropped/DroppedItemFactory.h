// Makes dropped items where it stands from a template and pushes them off in a direction.
#pragma once

#include <string>

#include "engine/core/Vector.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Template.h"
#include "engine/scene/Transform.h"

namespace vg {

class DroppedItem;

class DroppedItemFactory final : public Behaviour {
public:
    // Scene data; without a drop root the first Create makes one named "DropRoot".
    void Setup(TemplatePtr droppedItemTemplate, Transform* dropRoot = nullptr, float itemPushForce = 10);

    DroppedItem* Create(const std::string& itemId, const std::string& itemMesh,
                        const std::string& itemMaterial, Vector3 pushDirection);

    Transform* DropRoot() const { return _dropRoot.Get(); }

private:
    float _itemPushForce = 10;
    TemplatePtr _droppedItemTemplate;
    TransformRef _dropRoot;
};

}  // namespace vg
