// A bot's sword swing: the hand must hold a sword; it strikes when the sword is ready and the
// swing always shows.
#pragma once

#include "engine/scene/Object.h"
#include "game/bots/IBotAttack.h"

namespace vg {

class ICombatCharacter;
class ICombatAnimation;
class Hand;

class BotAttack final : public IBotAttack {
public:
    // All borrowed from the bot, which outlives this object.
    BotAttack(ICombatCharacter& character, ICombatAnimation& combatAnimation, Hand& hand);
    bool TryAttack() override;

private:
    ICombatCharacter& _character;
    ICombatAnimation& _combatAnimation;
    Ref<Hand> _hand;
};

}  // namespace vg
