// A spawnable Sandbox bot: what its spawner reaches. Once its character has been destroyed (two
// seconds after its death), the bot removes the rest of itself.
#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "game/bots/IBot.h"
#include "game/bots/SandboxBotComposer.h"

namespace vg {

class SandboxBot final : public Behaviour, public IBot<SandboxBotComposer> {
public:
    // Scene data.
    void Setup(SandboxBotComposer& composer, vg::CombatCharacter& combatCharacter);

    SandboxBotComposer& BotComposer() const override { return *_composer.Get(); }
    vg::CombatCharacter& CombatCharacter() const override { return *_combatCharacter.Get(); }
    // Alive and not yet destroyed.
    bool CharacterExists() const { return static_cast<bool>(_combatCharacter); }

    void Update() override;

private:
    Ref<SandboxBotComposer> _composer;
    Ref<vg::CombatCharacter> _combatCharacter;
};

}  // namespace vg
