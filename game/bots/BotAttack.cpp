/*
 * Carries out a bot's attack with whatever the hand holds at the time of the call, so a weapon
 * equipped just before counts.
 */
#include "game/bots/BotAttack.h"

#include "game/combat/views/ICombatAnimation.h"
#include "game/combat/life/ICombatCharacter.h"
#include "game/combat/weapons/ItemInHand.h"
#include "game/combat/weapons/Sword.h"
#include "game/items/Hand.h"

namespace vg {

BotAttack::BotAttack(ICombatCharacter& character, ICombatAnimation& combatAnimation, Hand& hand)
    : _character(character), _combatAnimation(combatAnimation), _hand(&hand) {}

bool BotAttack::TryAttack() {
    Hand* hand = _hand.Get();
    Sword* sword = nullptr;
    if (!hand || !ItemInHandIs<ISword>(*hand, sword))
        return false;
    if (sword->CanAttack()) {
        const ICombatCharacter* self[] = {&_character};
        sword->Attack(self);
    }
    _combatAnimation.Hit();
    // True means a swing was shown, even if the sword was not ready; it does not tell of a hit.
    return true;
}

}  // namespace vg
