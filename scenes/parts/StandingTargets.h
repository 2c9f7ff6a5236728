// Practice targets for the Sandbox's range: box-limbed combat characters standing still where the
// level puts them, each with a health bar over its head; a kill is counted and noticed, and the
// target stands up again at its place a few seconds later.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Vector.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "scenes/parts/CombatHud.h"

namespace vg {

class CombatCharacter;
class DelayedRespawn;
class GameSounds;

namespace scenes {

inline constexpr int TargetMaxHealth = 100;
inline constexpr float TargetRespawnDelay = 3;

// Watches one target: counts its death once and brings it back.
class StandingTarget final : public Behaviour {
public:
    StandingTarget();
    ~StandingTarget() override;

    void Setup(CombatCharacter& character, std::string name, Vector3 home, const CombatHud& hud);
    CombatCharacter* Character() const { return _character.Get(); }
    const std::string& TargetName() const { return _name; }

    void Update() override;

private:
    Ref<CombatCharacter> _character;
    std::string _name;
    Vector3 _home;
    CombatHud _hud;
    Ref<GameObject> _notices;
    Ref<KillsCountView> _kills;
    bool _wasAlive = true;
    std::unique_ptr<DelayedRespawn> _respawn;
};

// feet: where each target stands; yaw: the way they all face. Without sounds hits are silent.
std::vector<StandingTarget*> PlaceStandingTargets(Scene& scene, const std::vector<Vector3>& feet, float yaw,
                                                  const CombatHud& hud, const GameSounds* sounds);

}  // namespace scenes
}  // namespace vg
