/*
 * Holds each listed character until a timer on the root fires, then destroys it if it still
 * exists.
 */
#include "game/combat/life/DelayedDestruction.h"

#include <algorithm>

#include "engine/scene/Component.h"
#include "game/combat/life/CharacterLife.h"

namespace vg {

DelayedDestruction::DelayedDestruction(Behaviour& root) : _root(&root) {}

DelayedDestruction::~DelayedDestruction() = default;

bool DelayedDestruction::Listed(const ICombatCharacter& character) const {
    return std::find(_destructingCharacters.begin(), _destructingCharacters.end(), &character) !=
           _destructingCharacters.end();
}

void DelayedDestruction::Destroy(ICombatCharacter& character, float delay) {
    Behaviour* root = _root.Get();
    if (!root || Listed(character))
        return;
    _destructingCharacters.push_back(&character);
    std::weak_ptr<int> alive = _life;
    Ref<Object> life = CharacterLife(character);
    ICombatCharacter* target = &character;
    root->Invoke(
        [this, alive, target, life] {
            // The timer belongs to the root and can outlast this object, so the token is tested
            // before any member is touched.
            if (alive.expired())
                return;
            // The entry is removed by address alone, so it is cleared even when the character is
            // already gone.
            std::erase(_destructingCharacters, target);
            if (!CharacterGone(life))
                target->Destroy();
        },
        delay);
}

}  // namespace vg
