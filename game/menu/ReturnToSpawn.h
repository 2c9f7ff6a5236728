// A volume under the hub's island: a player who jumps off it lands back on the spawn instead of
// falling for ever (the hub has no death and no checkpoints).
#pragma once

#include "engine/core/Vector.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"

namespace vg {

class CombatCharacter;

class ReturnToSpawn final : public Behaviour {
public:
    void Setup(CombatCharacter& character, Vector3 spawn);
    void OnTriggerEnter(Collider& other) override;

private:
    Ref<CombatCharacter> _character;
    Vector3 _spawn;
};

}  // namespace vg
