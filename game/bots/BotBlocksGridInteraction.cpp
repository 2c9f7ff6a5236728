/*
 * Lets a bot place and dig blocks with the item in its hand. Both methods read the current item on
 * each call and return false if it is of the wrong kind, so the right item must be equipped
 * beforehand. Only digging is limited in time.
 */
#include "game/bots/BotBlocksGridInteraction.h"

#include "engine/scene/EngineContext.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Template.h"
#include "engine/time/Time.h"
#include "game/blocks/Block.h"
#include "game/blocks/BlocksCommunication.h"
#include "game/items/Hand.h"
#include "game/items/IItem.h"
#include "game/items/ItemExtensions.h"

namespace vg {

BotBlocksGridInteraction::BotBlocksGridInteraction(Hand& hand, BlocksCommunication& blocksCommunication)
    : _blocksCommunication(blocksCommunication), _hand(&hand) {}

bool BotBlocksGridInteraction::TryPlaceBlock(Vector3 position) {
    Hand* hand = _hand.Get();
    const IBlock* item = nullptr;
    if (!hand || !ItemExtensions::TryConvertTo<IBlock>(&hand->CurrentItem(), item))
        return false;
    // An item without a template, or with a template that has no Block, cannot be placed.
    const Block* block = item->BlockTemplate() ? item->BlockTemplate()->Inspect<Block>() : nullptr;
    if (!block)
        return false;
    return _blocksCommunication.TryPlaceNear(*block, position, item->Id(), item->Health());
}

bool BotBlocksGridInteraction::TryRemoveBlock(Vector3 position) {
    Hand* hand = _hand.Get();
    const IPick* pick = nullptr;
    if (!hand || !ItemExtensions::TryConvertTo<IPick>(&hand->CurrentItem(), pick))
        return false;
    float now = hand->scene().Context().time->Now();
    if (now < _nextRemoveAttemptTime)
        return false;
    // Set before the cell is checked, so a try at an empty cell costs the delay too. With a delay
    // of 0.5, a try at 10.0 blocks further ones until 10.5.
    _nextRemoveAttemptTime = now + pick->DigDelay();
    if (!_blocksCommunication.HasBlockIn(position))
        return false;
    _blocksCommunication.ApplyDamage(position, pick->Damage());
    // True only once the block is gone; a block that is merely damaged gives false.
    return !_blocksCommunication.HasBlockIn(position);
}

}  // namespace vg
