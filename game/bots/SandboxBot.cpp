/*
 * Ties a bot's object to its character: each update checks the character and destroys the whole
 * object once that has gone.
 */
#include "game/bots/SandboxBot.h"

#include "engine/scene/Scene.h"
#include "game/combat/life/CombatCharacter.h"

namespace vg {

void SandboxBot::Setup(SandboxBotComposer& composer, vg::CombatCharacter& combatCharacter) {
    _composer = Ref<SandboxBotComposer>(&composer);
    _combatCharacter = Ref<vg::CombatCharacter>(&combatCharacter);
}

void SandboxBot::Update() {
    if (_combatCharacter.Expired())
        scene().Destroy(&gameObject());
}

}  // namespace vg
