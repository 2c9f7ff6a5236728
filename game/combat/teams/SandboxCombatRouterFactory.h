// Makes the Sandbox's combat router for the combat root from the Sandbox's input, hand and buttons.
#pragma once

#include "game/combat/teams/CombatRouterFactory.h"

namespace vg {

class SandboxCombatRouterFactory final : public CombatRouterFactory {
public:
    SandboxCombatRouterFactory(IInput& input, Hand& hand, GameObject& attackButton, GameObject& zoomButton)
        : CombatRouterFactory(input, hand, attackButton, zoomButton) {}

    std::unique_ptr<ICombatRouter> Create(IMagazine& magazine, ICombatCharacter& combatCharacter,
                                          ICameraMovement& cameraMovement, ICombatAnimation& combatAnimation,
                                          ISoundSource& swordSwingSoundSource) override;
};

}  // namespace vg
