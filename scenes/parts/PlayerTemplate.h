// The one player every scene uses: a physics body with walking, jumping, sprinting and a
// box-limbed model, and the camera rig of pivot, rotator and camera that follows it.
#pragma once

#include <vector>

#include "engine/scene/Template.h"

namespace vg {

class GameObject;
class Rigidbody;
class PlayerMove;
class Jump;
class Sprint;
class Animator;
class CameraMovement;
class Camera;
class Transform;
class Hand;
class GameSounds;
class CombatCharacter;
class SkinList;
struct SkinCatalogue;

namespace scenes {

struct PlayerParts {
    GameObject* player = nullptr;
    Rigidbody* body = nullptr;
    PlayerMove* move = nullptr;
    Jump* jump = nullptr;
    Sprint* sprint = nullptr;
    Animator* animator = nullptr;
    CameraMovement* cameraMovement = nullptr;
    Camera* camera = nullptr;
    Transform* model = nullptr;
    Transform* firstPersonHandAnchor = nullptr;
    Transform* thirdPersonHandAnchor = nullptr;
    Hand* hand = nullptr;
    CombatCharacter* combat = nullptr;
    // The player's skin lists, on the model, in catalogue order (none without a catalogue).
    std::vector<SkinList*> skinLists;
};

// Body size: the player's box collider, centred on its origin.
inline constexpr float PlayerHeight = 1.8f;
inline constexpr float PlayerWidth = 0.6f;
// How fast the walking speed dies away once the stick is let go (see Move).
inline constexpr float PlayerStoppingSpeed = 14.0f;

// Built once by the app and shared by every scene through the game services. With sounds, the
// player's feet sound its steps, jumps and landings; with skins (borrowed, outliving the
// template), the model is dressed from them and remembers the player's choices.
TemplatePtr MakePlayerTemplate(const GameSounds* sounds = nullptr, const SkinCatalogue* skins = nullptr);
// The parts of a rig built from the template.
PlayerParts FindPlayerParts(GameObject& rig);
// Places a fresh rig with the player's feet at feet, facing yaw degrees.
PlayerParts SpawnPlayer(Scene& scene, const Template& playerTemplate, Vector3 feet, float yaw);

}  // namespace scenes
}  // namespace vg
