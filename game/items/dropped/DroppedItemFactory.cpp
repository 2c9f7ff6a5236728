/*
 * Instantiates the dropped item template at this component's position and passes the item's data
 * on to the DroppedItem it carries. Setup must supply the template before Create is called, or
 * Create throws.
 */
#include "game/items/dropped/DroppedItemFactory.h"

#include "engine/core/Errors.h"
#include "engine/core/Quaternion.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "game/items/dropped/DroppedItem.h"

namespace vg {

void DroppedItemFactory::Setup(TemplatePtr droppedItemTemplate, Transform* dropRoot, float itemPushForce) {
    _droppedItemTemplate = std::move(droppedItemTemplate);
    _dropRoot = TransformRef(dropRoot);
    _itemPushForce = itemPushForce;
}

DroppedItem* DroppedItemFactory::Create(const std::string& itemId, const std::string& itemMesh,
                                        const std::string& itemMaterial, Vector3 pushDirection) {
    if (!_droppedItemTemplate)
        throw NullReferenceException("_droppedItemTemplate");
    // The new root is remembered, so later items share it.
    if (!_dropRoot)
        _dropRoot = TransformRef(&scene().CreateGameObject("DropRoot")->transform());
    GameObject* object = _droppedItemTemplate->Instantiate(scene(), transform().Position(),
                                                           Quaternion::Identity(), _dropRoot.Get());
    auto* item = object->GetComponent<DroppedItem>();
    if (!item)
        throw InvalidOperationException("The dropped item template carries no DroppedItem");
    // Initialize comes first, so the item has its id and look before it is set moving; the
    // returned pointer refers to an object that lives in the scene.
    item->Initialize(itemId, itemMesh, itemMaterial);
    item->Push(pushDirection, _itemPushForce);
    return item;
}

}  // namespace vg
