// Throws from the player's factory along the root's forward direction, or moves a second factory
// to the drop point.
#pragma once

#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "game/items/dropped/IDroppedItemCommunication.h"

namespace vg {

class DroppedItemFactory;

class DroppedItemCommunication final : public IDroppedItemCommunication {
public:
    DroppedItemCommunication(Transform& root, DroppedItemFactory& droppedItemsFromUser,
                             DroppedItemFactory& droppedItemsFromPosition);

    void DropFromUser(const IItem& item) override;
    void DropFromPosition(const IItem& item, Vector3 position, Vector3 direction) override;

private:
    TransformRef _root;
    Ref<DroppedItemFactory> _droppedItemsFromUser;
    Ref<DroppedItemFactory> _droppedItemsFromPosition;
};

}  // namespace vg
