/*
 * Forwards a trap's damage to the character given in Setup, with a push along y only; while the
 * reference is empty, Execute does nothing.
 */
#include "game/combat/life/TrapTarget.h"

#include "game/combat/life/CombatCharacter.h"

namespace vg {

void TrapTarget::Setup(CombatCharacter& character, int pushForce) {
    _character = &character;
    _pushForce = pushForce;
}

void TrapTarget::Execute(int damage) {
    if (CombatCharacter* character = _character.Get())
        character->Hit(damage, Vector3(0, static_cast<float>(_pushForce), 0));
}

}  // namespace vg
