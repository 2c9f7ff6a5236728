// What weapon the hand holds: the held item must be of the weapon's item kind and its model must
// carry the weapon component. Used by the combat routers and by bots.
#pragma once

#include "engine/scene/GameObject.h"
#include "game/items/Hand.h"
#include "game/items/ItemExtensions.h"

namespace vg {

template <typename TTargetItem, typename TTarget>
bool ItemInHandIs(const Hand& hand, TTarget*& targetItem) {
    targetItem = nullptr;
    if (!ItemExtensions::Is<TTargetItem>(hand.CurrentItem()))
        return false;
    GameObject* instance = hand.ItemInstance();
    if (!instance)
        return false;
    targetItem = instance->GetComponent<TTarget>();
    return targetItem != nullptr;
}

}  // namespace vg
