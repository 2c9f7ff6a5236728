// A bot's hands on the block grid: it places the block it holds next to existing ground, and digs
// with the pick it holds at the pick's pace.
#pragma once

#include "engine/scene/Object.h"
#include "game/bots/IBotBlocksGridInteraction.h"

namespace vg {

class Hand;
class BlocksCommunication;

class BotBlocksGridInteraction final : public IBotBlocksGridInteraction {
public:
    // Both borrowed: the hand is the bot's, the grid door the scene's.
    BotBlocksGridInteraction(Hand& hand, BlocksCommunication& blocksCommunication);

    bool TryPlaceBlock(Vector3 position) override;
    bool TryRemoveBlock(Vector3 position) override;

private:
    BlocksCommunication& _blocksCommunication;
    Ref<Hand> _hand;
    float _nextRemoveAttemptTime = 0;
};

}  // namespace vg
