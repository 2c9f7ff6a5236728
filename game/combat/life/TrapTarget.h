// Sits on a character's collider object so traps can hurt the character and throw it up.
#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Object.h"

namespace vg {

class CombatCharacter;

class TrapTarget final : public Behaviour {
public:
    void Setup(CombatCharacter& character, int pushForce);
    void Execute(int damage);

private:
    Ref<CombatCharacter> _character;
    int _pushForce = 0;
};

}  // namespace vg
