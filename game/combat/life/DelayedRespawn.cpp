/*
 * Remembers a spawn position per waiting character and, when the root's timer fires, moves the
 * character there and revives it. The map entry both carries the position and blocks a second
 * timer for the same character.
 */
#include "game/combat/life/DelayedRespawn.h"

#include <cmath>

#include "engine/core/Errors.h"
#include "engine/scene/Component.h"
#include "game/combat/life/CharacterLife.h"

namespace vg {

DelayedRespawn::DelayedRespawn(Behaviour& root, float delaySeconds) : _root(&root), _delay(delaySeconds) {
    if (!std::isfinite(delaySeconds) || delaySeconds < 0)
        throw ArgumentOutOfRangeException("delaySeconds");
}

DelayedRespawn::~DelayedRespawn() = default;

void DelayedRespawn::Respawn(ICombatCharacter& character, Vector3 spawnPosition) {
    Behaviour* root = _root.Get();
    if (!root || _respawningCharacters.contains(&character))
        return;
    _respawningCharacters.emplace(&character, spawnPosition);
    std::weak_ptr<int> alive = _life;
    Ref<Object> life = CharacterLife(character);
    ICombatCharacter* target = &character;
    root->Invoke(
        [this, alive, target, life] {
            // An expired token means this object is gone, so Finish, which uses the map, must not
            // run.
            if (!alive.expired())
                Finish(target, life);
        },
        _delay);
}

void DelayedRespawn::Finish(ICombatCharacter* character, const Ref<Object>& life) {
    auto it = _respawningCharacters.find(character);
    if (it == _respawningCharacters.end())
        return;
    Vector3 position = it->second;
    // Erased before the character is touched, so a Respawn call made from within Move or Revive
    // starts a new wait.
    _respawningCharacters.erase(it);
    if (CharacterGone(life))
        return;
    character->Move(position);
    character->Revive();
}

}  // namespace vg
