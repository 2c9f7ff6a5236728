/*
 * Fills in the two steps the shared router leaves open: the sword attack, and the swing's
 * animation and sound. KillCallback is not overridden, so shots get an empty one, and the result
 * of the sword's attack is dropped.
 */
#include "game/combat/teams/SandboxCombatRouter.h"

#include "game/combat/views/ICombatAnimation.h"
#include "game/combat/weapons/Sword.h"
#include "game/control/input/IInput.h"
#include "game/frame/audio/ISoundSource.h"

namespace vg {

SandboxCombatRouter::SandboxCombatRouter(IInput& input, IMagazine& magazine, ICombatCharacter& character,
                                         Hand& hand, ICameraMovement& cameraMovement, GameObject* zoomButton,
                                         GameObject* attackButton, ICombatAnimation& combatAnimation,
                                         ISoundSource& swordSwingSoundSource)
    : CombatRouterBase(input, magazine, character, hand, cameraMovement, zoomButton, attackButton,
                       combatAnimation, swordSwingSoundSource) {}

bool SandboxCombatRouter::UseSword(Sword& sword) {
    // Read once and kept for the return value, since on touch a read can use up the click.
    bool attack = _input.Attack();
    if (attack && sword.CanAttack()) {
        const ICombatCharacter* without[] = {&_character};
        sword.Attack(without);
    }
    return attack;
}

void SandboxCombatRouter::PlaySwing() {
    _combatAnimation.Hit();
    _swingSoundSource.Play();
}

}  // namespace vg
