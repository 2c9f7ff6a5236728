// Removes dead characters for good after a delay, on the timers of a scene component.
#pragma once

#include <memory>
#include <vector>

#include "engine/scene/Object.h"

namespace vg {

class Behaviour;
class ICombatCharacter;

class DelayedDestruction {
public:
    explicit DelayedDestruction(Behaviour& root);
    ~DelayedDestruction();

    // A character already listed keeps its first delay.
    void Destroy(ICombatCharacter& character, float delay);
    bool Listed(const ICombatCharacter& character) const;

private:
    std::vector<const ICombatCharacter*> _destructingCharacters;
    Ref<Behaviour> _root;
    std::shared_ptr<int> _life = std::make_shared<int>(0);
};

}  // namespace vg
