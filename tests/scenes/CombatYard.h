// A small course for combat scene tests: a floor with a trap and, further on, a death zone; the
// player comes back at the spawn a second after each death.
#pragma once

#include "engine/core/Vector.h"

namespace vg {

class Scene;
struct GameServices;

namespace test {

struct CombatYard {
    static constexpr float RespawnDelay = 1;
    static constexpr int TrapDamage = 10;
    static constexpr float TrapDelay = 1;
    // Where the player's feet start, and the volumes' near and far edges along +z.
    static constexpr Vector3 Spawn{0.5f, 1, 0.5f};
    static constexpr float TrapNear = 4.5f, TrapFar = 8.5f;
    static constexpr float DeathNear = 13.5f, DeathFar = 16.5f;
};

void BuildCombatYard(Scene& scene, GameServices& services);

}  // namespace test
}  // namespace vg
