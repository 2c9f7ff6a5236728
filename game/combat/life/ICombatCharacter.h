// What weapons, hazards and respawn services see of anything that can be hurt.
#pragma once

#include "engine/core/Vector.h"

namespace vg {

class ICombatCharacter {
public:
    virtual ~ICombatCharacter() = default;
    virtual bool Alive() const = 0;
    virtual void Hit(int damage, Vector3 pushForce) = 0;
    virtual void Move(Vector3 position) = 0;
    virtual void Revive() = 0;
    virtual void Destroy() = 0;
};

}  // namespace vg
