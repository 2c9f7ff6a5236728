// What the player's rig needs to fight with weapons: the combat animation on the body and the
// first-person hands, the pose that shows it, the sword's swing sound and the respawn point.
#pragma once

namespace vg {

class Animator;
class CombatAnimator;
class GameSounds;
class SoundSource;
class Transform;

namespace scenes {

struct PlayerParts;

struct PlayerWeapons {
    CombatAnimator* animator = nullptr;
    SoundSource* swordSwing = nullptr;
    // Where the player's body comes back after a death: where it started.
    Transform* spawnPoint = nullptr;
};

inline constexpr float PlayerHitDuration = 0.25f;

// The first-person hands' animator and the pose that shows the hands layer's swing on the body's
// arm and on those hands; made once per rig, whichever of building and fighting asks first. Null
// when the rig has no first-person hands.
Animator* AddPlayerSwing(const PlayerParts& player);

// Without sounds the swing is silent.
PlayerWeapons AddPlayerWeapons(PlayerParts& player, const GameSounds* sounds);

}  // namespace scenes
}  // namespace vg
