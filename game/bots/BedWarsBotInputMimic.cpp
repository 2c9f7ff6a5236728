/*
 * Translates the bot's commands into calls on its movement, inventory, block placing and attack.
 * Movement commands pass straight through with their results, while commands that need an item in
 * hand first ask the inventory to equip it. No state is kept between calls.
 */
#include "game/bots/BedWarsBotInputMimic.h"

#include "game/bots/IBotAttack.h"
#include "game/bots/IBotBlocksGridInteraction.h"
#include "game/bots/IBotInventory.h"
#include "game/bots/IBotMovement.h"

namespace vg {

BedWarsBotInputMimic::BedWarsBotInputMimic(IBotMovement& movement, IBotBlocksGridInteraction& gridInteraction,
                                           IBotInventory& inventory, IBotAttack& attack)
    : _movement(movement), _gridInteraction(gridInteraction), _inventory(inventory), _attack(attack) {}

bool BedWarsBotInputMimic::TryAttack() {
    // Must come before the attack, which looks at the hand at that moment and fails without a
    // sword.
    _inventory.EquipWeapon();
    return _attack.TryAttack();
}

bool BedWarsBotInputMimic::TryPlaceBlock(Vector3 position) {
    // Likewise first: the grid interaction places whatever block item the hand holds.
    _inventory.EquipBlock();
    return _gridInteraction.TryPlaceBlock(position);
}

void BedWarsBotInputMimic::RemoveBlock(Vector3) {
    _inventory.EquipPickaxe();
}
bool BedWarsBotInputMimic::TryMove(float horizontal, float vertical) {
    return _movement.TryMove(horizontal, vertical);
}
bool BedWarsBotInputMimic::TryEnableSprint(float horizontal, float vertical) {
    return _movement.TryEnableSprint(horizontal, vertical);
}
void BedWarsBotInputMimic::DisableSprint() {
    _movement.DisableSprint();
}
void BedWarsBotInputMimic::Stop() {
    _movement.Stop();
}
bool BedWarsBotInputMimic::TryJump() {
    return _movement.TryJump();
}

}  // namespace vg
