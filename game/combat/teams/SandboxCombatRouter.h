// The Sandbox's combat router: the player's sword and crossbow from the attack and zoom commands;
// kills are not counted here.
#pragma once

#include "game/combat/teams/CombatRouterBase.h"

namespace vg {

class SandboxCombatRouter final : public CombatRouterBase {
public:
    SandboxCombatRouter(IInput& input, IMagazine& magazine, ICombatCharacter& character, Hand& hand,
                        ICameraMovement& cameraMovement, GameObject* zoomButton, GameObject* attackButton,
                        ICombatAnimation& combatAnimation, ISoundSource& swordSwingSoundSource);

private:
    bool UseSword(Sword& sword) override;
    void PlaySwing() override;
};

}  // namespace vg
