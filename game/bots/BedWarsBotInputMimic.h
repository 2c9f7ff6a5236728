// The virtual controls of a BedWars bot, over its rigid-body movement.
#pragma once

#include "game/bots/IBotInputMimic.h"

namespace vg {

class IBotMovement;
class IBotBlocksGridInteraction;
class IBotInventory;
class IBotAttack;

class BedWarsBotInputMimic final : public IBotInputMimic {
public:
    // All borrowed; the bot's composer keeps them as long as the bot.
    BedWarsBotInputMimic(IBotMovement& movement, IBotBlocksGridInteraction& gridInteraction,
                         IBotInventory& inventory, IBotAttack& attack);

    bool TryAttack() override;
    bool TryPlaceBlock(Vector3 position) override;
    void RemoveBlock(Vector3 position) override;
    bool TryMove(float horizontal, float vertical) override;
    bool TryEnableSprint(float horizontal, float vertical) override;
    void DisableSprint() override;
    void Stop() override;
    bool TryJump() override;

private:
    IBotMovement& _movement;
    IBotBlocksGridInteraction& _gridInteraction;
    IBotInventory& _inventory;
    IBotAttack& _attack;
};

}  // namespace vg
