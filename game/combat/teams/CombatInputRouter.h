// The BedWars combat router: the player's sword and crossbow from the attack and zoom commands,
// with every kill added to the kill counter. Switched off while a panel is open.
#pragma once

#include "game/combat/teams/CombatRouterBase.h"

namespace vg {

class KillsCountView;

class CombatInputRouter final : public CombatRouterBase {
public:
    // killsCountView may be null (nothing counted).
    CombatInputRouter(IInput& input, IMagazine& magazine, ICombatCharacter& character, Hand& hand,
                      KillsCountView* killsCountView, ICameraMovement& cameraMovement, GameObject* zoomButton,
                      GameObject* attackButton, ICombatAnimation& combatAnimation,
                      ISoundSource& swingSoundSource);

private:
    bool UseSword(Sword& sword) override;
    void PlaySwing() override;
    std::function<void()> KillCallback() override;

    Ref<KillsCountView> _killsCountView;
};

}  // namespace vg
