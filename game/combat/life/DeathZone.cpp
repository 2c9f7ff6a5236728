#include "game/combat/life/DeathZone.h"

#include <limits>

#include "engine/physics/Collider.h"
#include "engine/scene/GameObject.h"
#include "game/combat/life/ICombatCharacter.h"

namespace vg {

void DeathZone::OnTriggerEnter(Collider& other) {
    // The largest damage there is takes any living character to zero or below at once.
    if (auto* character = other.gameObject().GetComponent<ICombatCharacter>())
        character->Hit(std::numeric_limits<int>::max(), Vector3(0, 0, 0));
}

}  // namespace vg
