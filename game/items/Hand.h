// The item in a character's hand: its model follows the first- or third-person anchor, and the
// block, combat and inventory routers ask it what is held. Never empty: nothing held is the
// empty item.
#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "game/items/NullableItem.h"

namespace vg {

class CameraMovement;

class Hand final : public Behaviour {
public:
    // Scene data; a hand without a camera keeps its model where it was made.
    void Setup(CameraMovement* cameraMovement, Transform& root, Transform* firstPersonRoot,
               Transform* thirdPersonRoot);

    // The item must outlive its time in the hand (catalogue items do).
    void ChangeItem(const IItem& item);
    const IItem& CurrentItem() const { return *_currentItem; }
    GameObject* ItemInstance() const { return _itemInstance.Get(); }

    void Update() override;

private:
    Ref<CameraMovement> _cameraMovement;
    TransformRef _root, _firstPersonRoot, _thirdPersonRoot;
    NullableItem _nothing;
    const IItem* _currentItem = &_nothing;
    Ref<GameObject> _itemInstance;
};

}  // namespace vg
