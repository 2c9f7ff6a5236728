// The virtual controls of a Sandbox bot, over the movement parts a player uses.
#pragma once

#include "game/bots/IBotInputMimic.h"

namespace vg {

class CharacterMovementAdapter;
class IBotBlocksGridInteraction;
class IBotInventory;
class IBotAttack;

class SandboxBotInputMimic final : public IBotInputMimic {
public:
    // All borrowed; the bot's composer keeps them as long as the bot.
    SandboxBotInputMimic(CharacterMovementAdapter& movement, IBotBlocksGridInteraction& gridInteraction,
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
    CharacterMovementAdapter& _movement;
    IBotBlocksGridInteraction& _gridInteraction;
    IBotInventory& _inventory;
    IBotAttack& _attack;
};

}  // namespace vg
