/*
 * Joins the input, hand and buttons held since construction with the objects passed to Create into
 * one router.
 */
#include "game/combat/teams/SandboxCombatRouterFactory.h"

#include "game/combat/teams/SandboxCombatRouter.h"

namespace vg {

std::unique_ptr<ICombatRouter> SandboxCombatRouterFactory::Create(IMagazine& magazine,
                                                                  ICombatCharacter& combatCharacter,
                                                                  ICameraMovement& cameraMovement,
                                                                  ICombatAnimation& combatAnimation,
                                                                  ISoundSource& swordSwingSoundSource) {
    // The zoom button goes before the attack button here, the reverse of the factory's own
    // constructor. Both have the same type, so the compiler would not notice a swap.
    return std::make_unique<SandboxCombatRouter>(_input, magazine, combatCharacter, _hand, cameraMovement,
                                                 &_zoomButton, &_attackButton, combatAnimation,
                                                 swordSwingSoundSource);
}

}  // namespace vg
