// Brings a freshly copied bot to life: composes it, then moves it to where it was spawned.
#pragma once

#include "engine/core/Vector.h"
#include "game/bots/BotComposition.h"
#include "game/bots/IBot.h"
#include "game/combat/life/CombatCharacter.h"

namespace vg {

template <typename TComposer>
class BotInstantiation {
public:
    // Borrowed; the root that built both keeps the composition alive.
    explicit BotInstantiation(BotComposition<TComposer>& botComposition) : _botComposition(botComposition) {}

    void InstantiateBot(const IBot<TComposer>& bot, Vector3 position) {
        _botComposition.ComposeBot(bot.BotComposer());
        bot.CombatCharacter().Move(position);
    }

private:
    BotComposition<TComposer>& _botComposition;
};

}  // namespace vg
