/*
 * Supplies the parts of the shared router that differ when kills are counted. Sword kills are
 * returned by the attack itself and added at once, while gun kills come through the callback
 * handed to each shot, one at a time. The base calls PlaySwing only after UseSword returns true.
 */
#include "game/combat/teams/CombatInputRouter.h"

#include "game/combat/views/ICombatAnimation.h"
#include "game/combat/views/KillsCountView.h"
#include "game/combat/weapons/Sword.h"
#include "game/control/input/IInput.h"
#include "game/frame/audio/ISoundSource.h"

namespace vg {

CombatInputRouter::CombatInputRouter(IInput& input, IMagazine& magazine, ICombatCharacter& character,
                                     Hand& hand, KillsCountView* killsCountView,
                                     ICameraMovement& cameraMovement, GameObject* zoomButton,
                                     GameObject* attackButton, ICombatAnimation& combatAnimation,
                                     ISoundSource& swingSoundSource)
    : CombatRouterBase(input, magazine, character, hand, cameraMovement, zoomButton, attackButton,
                       combatAnimation, swingSoundSource),
      _killsCountView(killsCountView) {}

bool CombatInputRouter::UseSword(Sword& sword) {
    if (!_input.Attack())
        return false;
    if (!sword.CanAttack())
        return true;
    const ICombatCharacter* without[] = {&_character};
    int kills = sword.Attack(without);
    if (KillsCountView* view = _killsCountView.Get())
        view->Add(kills);
    return true;
}

void CombatInputRouter::PlaySwing() {
    _swingSoundSource.Play();
    _combatAnimation.Hit();
}

std::function<void()> CombatInputRouter::KillCallback() {
    // The callback captures its own reference to the view instead of this, so it stays usable
    // after the router is destroyed and does nothing once the view is gone.
    Ref<KillsCountView> view = _killsCountView;
    return [view] {
        if (KillsCountView* kills = view.Get())
            kills->Add(1);
    };
}

}  // namespace vg
