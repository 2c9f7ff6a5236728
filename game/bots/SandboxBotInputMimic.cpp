/*
 * Turns a bot's intentions into calls on its inventory, attack, grid and movement parts. Attacking
 * and placing a block first equip the item they need, then act and pass back the result. Movement
 * calls go straight to the adapter.
 */
#include "game/bots/SandboxBotInputMimic.h"

#include "game/bots/IBotAttack.h"
#include "game/bots/IBotBlocksGridInteraction.h"
#include "game/bots/IBotInventory.h"
#include "game/control/movement/CharacterMovementAdapter.h"

namespace vg {

SandboxBotInputMimic::SandboxBotInputMimic(CharacterMovementAdapter& movement,
                                           IBotBlocksGridInteraction& gridInteraction,
                                           IBotInventory& inventory, IBotAttack& attack)
    : _movement(movement), _gridInteraction(gridInteraction), _inventory(inventory), _attack(attack) {}

bool SandboxBotInputMimic::TryAttack() {
    // The switch comes before the attempt and does not depend on it, so a refused attack can still
    // leave the weapon equipped.
    _inventory.EquipWeapon();
    return _attack.TryAttack();
}

bool SandboxBotInputMimic::TryPlaceBlock(Vector3 position) {
    _inventory.EquipBlock();
    return _gridInteraction.TryPlaceBlock(position);
}

void SandboxBotInputMimic::RemoveBlock(Vector3) {
    _inventory.EquipPickaxe();
}
// Bots turn their models themselves through the walk; no turning toward the camera.
bool SandboxBotInputMimic::TryMove(float horizontal, float vertical) {
    return _movement.TryMove(horizontal, vertical, false);
}
bool SandboxBotInputMimic::TryEnableSprint(float horizontal, float vertical) {
    return _movement.TryEnableSprint(horizontal, vertical);
}
void SandboxBotInputMimic::DisableSprint() {
    _movement.DisableSprint();
}
void SandboxBotInputMimic::Stop() {
    // The result is ignored: sprint is switched off below whether or not the zero move is
    // accepted.
    _movement.TryMove(0, 0, false);
    _movement.DisableSprint();
}
bool SandboxBotInputMimic::TryJump() {
    return _movement.TryJump();
}

}  // namespace vg
