// A BedWars bot standing in the scene from the start: what the BedWars bot root composes.
#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "game/bots/BedWarsBotComposer.h"
#include "game/bots/IBot.h"
#include "game/combat/life/CombatCharacter.h"

namespace vg {

class BedWarsBot final : public Behaviour, public IBot<BedWarsBotComposer> {
public:
    // Scene data.
    void Setup(BedWarsBotComposer& composer, vg::CombatCharacter& combatCharacter) {
        _composer = Ref<BedWarsBotComposer>(&composer);
        _combatCharacter = Ref<vg::CombatCharacter>(&combatCharacter);
    }

    BedWarsBotComposer& BotComposer() const override { return *_composer.Get(); }
    vg::CombatCharacter& CombatCharacter() const override { return *_combatCharacter.Get(); }

private:
    Ref<BedWarsBotComposer> _composer;
    Ref<vg::CombatCharacter> _combatCharacter;
};

}  // namespace vg
