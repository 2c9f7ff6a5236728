// Brings dead characters back at a spawn position after a delay, on the timers of a scene component.
#pragma once

#include <map>
#include <memory>

#include "engine/core/Vector.h"
#include "engine/scene/Object.h"

namespace vg {

class Behaviour;
class ICombatCharacter;

class DelayedRespawn {
public:
    // The timers end with root; delaySeconds must be finite and not negative.
    DelayedRespawn(Behaviour& root, float delaySeconds);
    ~DelayedRespawn();

    // A character already waiting keeps its first position.
    void Respawn(ICombatCharacter& character, Vector3 spawnPosition);
    bool Waiting(const ICombatCharacter& character) const {
        return _respawningCharacters.contains(&character);
    }

private:
    void Finish(ICombatCharacter* character, const Ref<Object>& life);

    std::map<const ICombatCharacter*, Vector3> _respawningCharacters;
    Ref<Behaviour> _root;
    float _delay;
    std::shared_ptr<int> _life = std::make_shared<int>(0);
};

}  // namespace vg
