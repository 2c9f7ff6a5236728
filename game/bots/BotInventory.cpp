/*
 * Checks and stores the bot's hand and its four items in one go, then swaps the requested item
 * into that hand; with no hand, equipping does nothing.
 */
#include "game/bots/BotInventory.h"

#include "engine/core/Errors.h"
#include "game/items/Hand.h"

namespace vg {

void BotInventory::Setup(Hand& hand, Items items) {
    if (!items.nullableItem || !items.sword || !items.block || !items.pickaxe)
        throw ArgumentException("A bot inventory needs its empty item, sword, block and pickaxe");
    _hand = Ref<Hand>(&hand);
    _items = items;
}

void BotInventory::Equip(const IItem* item) {
    if (Hand* hand = _hand.Get())
        hand->ChangeItem(*item);
}

}  // namespace vg
