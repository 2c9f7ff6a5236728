// Makes the player rig's body a combat character: health, hit sound and burst, the box-limbed
// death model, and a target for traps.
#pragma once

namespace vg {

class CombatCharacter;
class GameObject;
class IHealthView;
class Transform;
class GameSounds;

namespace scenes {

inline constexpr int PlayerMaxHealth = 100;
// Upward speed a trap's hit gives the player.
inline constexpr int PlayerTrapPush = 4;

// rig: the object that survives the body's death; body: the living player (switched off at death);
// model: the box-limbed model under the body. Without sounds the hit is silent.
CombatCharacter* AddPlayerCombat(GameObject& rig, GameObject& body, Transform& model,
                                 const GameSounds* sounds = nullptr);

// The same for any box-limbed character: hit sound and burst, death model, health and its bar
// (healthView may be null and must outlive the character). Without sounds the hit is silent.
CombatCharacter* AddCharacterCombat(GameObject& rig, GameObject& body, Transform& model, int maxHealth,
                                    IHealthView* healthView, const GameSounds* sounds);

}  // namespace scenes
}  // namespace vg
