// A weak handle to a character seen through its interface: characters that are scene components
// can be destroyed while a timer waits for them.
#pragma once

#include "engine/scene/Object.h"
#include "game/combat/life/ICombatCharacter.h"

namespace vg {

// Null for a character that is not a scene object (a plain test double): that one never expires.
inline Ref<Object> CharacterLife(ICombatCharacter& character) {
    return Ref<Object>(dynamic_cast<Object*>(&character));
}

inline bool CharacterGone(const Ref<Object>& life) {
    return life.Expired() || (life.Get() && life.Get()->IsDestroyed());
}

}  // namespace vg
