/*
 * Swaps the held model when the item changes and keeps it at the anchor of the current camera
 * perspective. ChangeItem builds the model under _root; Update then moves _root rather than the
 * model itself.
 */
#include "game/items/Hand.h"

#include "engine/scene/Scene.h"
#include "engine/scene/Template.h"
#include "engine/scene/Transform.h"
#include "game/control/camera/CameraMovement.h"

namespace vg {

void Hand::Setup(CameraMovement* cameraMovement, Transform& root, Transform* firstPersonRoot,
                 Transform* thirdPersonRoot) {
    _cameraMovement = Ref<CameraMovement>(cameraMovement);
    _root = TransformRef(root);
    _firstPersonRoot = TransformRef(firstPersonRoot);
    _thirdPersonRoot = TransformRef(thirdPersonRoot);
}

void Hand::ChangeItem(const IItem& item) {
    // Compared by id, so another item object with the same id changes neither the pointer nor the
    // model.
    if (_currentItem->Id() == item.Id())
        return;
    _currentItem = &item;
    if (GameObject* old = _itemInstance.Get())
        scene().Destroy(old);
    // Stays empty when the item has no hand template or the root is gone; Update then returns
    // early.
    _itemInstance = nullptr;
    if (const TemplatePtr& handTemplate = item.HandTemplate(); handTemplate && _root)
        _itemInstance = Ref<GameObject>(handTemplate->InstantiateLocal(scene(), _root.Get()));
}

void Hand::Update() {
    CameraMovement* camera = _cameraMovement.Get();
    Transform* root = _root.Get();
    if (!_itemInstance || !camera || !root)
        return;
    Transform* anchor = camera->FirstPersonPerspective() ? _firstPersonRoot.Get() : _thirdPersonRoot.Get();
    if (!anchor)
        return;
    root->SetPositionAndRotation(anchor->Position(), anchor->Rotation());
    root->SetLocalScale(anchor->LocalScale());
    if (root->Parent() != anchor)
        root->SetParent(anchor, true);
}

}  // namespace vg
