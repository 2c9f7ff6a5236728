/*
 * Moves the character given to Setup back to the stored spawn point when a PortalTarget enters the
 * volume.
 */
#include "game/menu/ReturnToSpawn.h"

#include "engine/physics/Collider.h"
#include "engine/scene/GameObject.h"
#include "game/combat/life/CombatCharacter.h"
#include "game/menu/PortalTarget.h"

namespace vg {

void ReturnToSpawn::Setup(CombatCharacter& character, Vector3 spawn) {
    _character = Ref<CombatCharacter>(&character);
    _spawn = spawn;
}

void ReturnToSpawn::OnTriggerEnter(Collider& other) {
    if (!other.gameObject().GetComponent<PortalTarget>())
        return;
    // The stored character is moved, not the object that owns the collider.
    if (CombatCharacter* character = _character.Get())
        character->Move(_spawn);
}

}  // namespace vg
