/*
 * Passes an item's id, mesh and material to one of two factories, which creates and pushes the
 * dropped object. The factories and the root are held by reference objects and looked up on each
 * drop, and a missing one throws NullReferenceException.
 */
#include "game/items/dropped/DroppedItemCommunication.h"

#include "engine/core/Errors.h"
#include "game/items/IItem.h"
#include "game/items/dropped/DroppedItemFactory.h"

namespace vg {

DroppedItemCommunication::DroppedItemCommunication(Transform& root, DroppedItemFactory& droppedItemsFromUser,
                                                   DroppedItemFactory& droppedItemsFromPosition)
    : _root(&root),
      _droppedItemsFromUser(&droppedItemsFromUser),
      _droppedItemsFromPosition(&droppedItemsFromPosition) {}

void DroppedItemCommunication::DropFromUser(const IItem& item) {
    Transform* root = _root.Get();
    DroppedItemFactory* factory = _droppedItemsFromUser.Get();
    if (!root || !factory)
        throw NullReferenceException("droppedItemsFromUser");
    factory->Create(item.Id(), item.Mesh(), item.Material(), root->Forward());
}

void DroppedItemCommunication::DropFromPosition(const IItem& item, Vector3 position, Vector3 direction) {
    DroppedItemFactory* factory = _droppedItemsFromPosition.Get();
    if (!factory)
        throw NullReferenceException("droppedItemsFromPosition");
    // Must precede Create, which spawns at the factory's own position. The factory stays at this
    // point until the next such drop moves it.
    factory->transform().SetPosition(position);
    factory->Create(item.Id(), item.Mesh(), item.Material(), direction);
}

}  // namespace vg
