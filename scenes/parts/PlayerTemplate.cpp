/*
 * Builds the player rig, finds its parts again and places a fresh one in a scene. Under the rig,
 * the body and the camera pivot are siblings: the body has physics, movement, model and combat,
 * and the pivot leads through a rotator to the camera. BuildRig wires parts as it makes them, so
 * the order matters: the physics body and model come before movement, and the camera before the
 * hand that uses it. FindPlayerParts looks objects up by the names BuildRig gives them, so the two
 * must change together. SpawnPlayer instantiates the template, then uses that lookup to move the
 * body.
 */
#include "scenes/parts/PlayerTemplate.h"

#include "engine/anim/Animator.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Transform.h"
#include "game/combat/life/CombatCharacter.h"
#include "game/content/BoxCharacter.h"
#include "game/control/camera/CameraCollisions.h"
#include "game/control/camera/CameraMovement.h"
#include "game/control/movement/CharacterPose.h"
#include "game/control/movement/Jump.h"
#include "game/control/movement/Move.h"
#include "game/control/movement/MovementAnimator.h"
#include "game/control/movement/MovementSounds.h"
#include "game/control/movement/PlayerMove.h"
#include "game/control/movement/Sprint.h"
#include "game/frame/audio/GameSounds.h"
#include "game/frame/audio/SoundRecipes.h"
#include "game/frame/audio/SoundSource.h"
#include "game/frame/composition/GameLayers.h"
#include "game/items/Hand.h"
#include "game/skins/SkinDressing.h"
#include "game/skins/SkinList.h"
#include "scenes/parts/PlayerCombat.h"

namespace vg::scenes {

namespace {

// Parents first without keeping the world position, then sets the offset, so localPosition is
// measured in the parent's space.
GameObject* Child(Scene& scene, Transform& parent, const char* name, Vector3 localPosition) {
    GameObject* child = scene.CreateGameObject(name);
    child->transform().SetParent(&parent, false);
    child->transform().SetLocalPosition(localPosition);
    return child;
}

// Either pointer may be null: without sounds no MovementSounds is added, and without skins the
// model keeps the default look and is not dressed.
GameObject* BuildRig(Scene& scene, const GameSounds* sounds, const SkinCatalogue* skins) {
    GameObject* rig = scene.CreateGameObject("PlayerRig");

    GameObject* player = Child(scene, rig->transform(), "Player", Vector3(0, 0, 0));
    player->SetLayer(GameLayers::Characters);
    player->SetTag("Player");
    auto* body = player->AddComponent<Rigidbody>();
    body->SetMass(1);
    // Collisions can push the box but not tip it over.
    body->SetFreezeRotation(true);
    player->AddComponent<BoxCollider>()->SetSize(Vector3(PlayerWidth, PlayerHeight, PlayerWidth));

    // The model stands on the collider's bottom face; the body's origin is its centre.
    BoxCharacterParts model = BoxCharacter::Build(
        scene, "Model", Vector3(0, -PlayerHeight * 0.5f, 0),
        skins ? SkinDressing::BareLook(PlayerHeight) : BoxCharacterLook{}, &player->transform());
    if (skins)
        SkinDressing::Dress(scene, model, PlayerHeight, *skins);
    // Hangs from the right arm, so whatever it holds follows the arm's swing.
    Transform& thirdPersonHand =
        Child(scene, *model.rightArm, "ThirdPersonHand", Vector3(0, -0.6f, 0.08f))->transform();

    auto* move = player->AddComponent<PlayerMove>();
    // Letting go stops the player within a step (a third of a block at a walk), so stepping back
    // from an edge does not glide back over it.
    move->Setup(*body, *model.root, Move::Settings{5, 8, PlayerStoppingSpeed});
    auto* jump = player->AddComponent<Jump>();
    Jump::Settings jumpSettings;
    // Only blocks count as ground; a character or a dropped item underfoot does not allow a jump.
    jumpSettings.groundCollisions = LayerMask::Of(GameLayers::Blocks);
    // The ground under the whole body counts: a player still standing on an edge can jump from it.
    jumpSettings.groundCollisionSize = Vector3(PlayerWidth, 0.5f, PlayerWidth);
    jump->Setup(*body, *move, jumpSettings);
    auto* sprint = player->AddComponent<Sprint>();
    sprint->Setup(*move, 1.5f);
    auto* animator = player->AddComponent<Animator>();
    player->AddComponent<MovementAnimator>()->Setup(*animator, *sprint, *move, *jump);
    if (sounds)
        player->AddComponent<MovementSounds>()->Setup(
            *move, *jump,
            MovementSounds::Sources{sounds->AddSource(*player, Sounds::Footstep),
                                    sounds->AddSource(*player, Sounds::Jump),
                                    sounds->AddSource(*player, Sounds::Land)});
    player->AddComponent<CharacterPose>()->Setup(
        *animator,
        CharacterPose::Limbs{model.leftArm, model.rightArm, model.leftLeg, model.rightLeg, model.body});

    // The rig follows by placement, so it is not a child of the body.
    GameObject* pivot = Child(scene, rig->transform(), "CameraPivot", Vector3(0, 0.7f, 0));
    // Sits at the pivot's own position and adds a separate turn between pivot and camera.
    // AddPlayerPickUp finds it by this name to get the throwing direction, so renaming it changes
    // where throws are aimed from.
    GameObject* rotator = Child(scene, pivot->transform(), "CameraRotator", Vector3(0, 0, 0));
    GameObject* cameraObject = Child(scene, rotator->transform(), "MainCamera", Vector3(0, 0, -7));
    cameraObject->SetTag(Camera::MainCameraTag);
    auto* camera = cameraObject->AddComponent<Camera>();
    camera->SetFieldOfView(60);
    Transform& firstPersonHand =
        Child(scene, cameraObject->transform(), "FirstPersonHand", Vector3(0.35f, -0.3f, 0.55f))->transform();
    camera->SetForegroundRoot(&firstPersonHand);
    auto* cameraMovement = pivot->AddComponent<CameraMovement>();
    cameraMovement->Setup(*camera, player->transform(), 1);
    pivot->AddComponent<CameraCollisions>()->Setup(*cameraMovement, LayerMask::Of(GameLayers::Blocks));
    // The move was set up before the camera existed, so it receives the camera here.
    move->SetCamera(cameraObject->transform());
    GameObject* handRoot = Child(scene, player->transform(), "HandRoot", Vector3(0, 0, 0));
    player->AddComponent<Hand>()->Setup(cameraMovement, handRoot->transform(), &firstPersonHand,
                                        &thirdPersonHand);
    // The returned character is not kept; FindPlayerParts looks for it on the body later.
    AddPlayerCombat(*rig, *player, *model.root, sounds);
    return rig;
}

}  // namespace

// Nothing is built yet: the lambda runs at each instantiation. It holds both bare pointers, so the
// sounds, like the skins, must live as long as the template.
TemplatePtr MakePlayerTemplate(const GameSounds* sounds, const SkinCatalogue* skins) {
    return std::make_shared<const Template>(
        "Player", [sounds, skins](Scene& scene) { return BuildRig(scene, sounds, skins); });
}

// Returns all parts null when the body or the pivot is not found, so test player before using the
// rest. Past that check each part is looked up by itself and may still be null, as with a rig that
// lacks that component.
PlayerParts FindPlayerParts(GameObject& rig) {
    PlayerParts parts;
    Transform* player = rig.transform().Find("Player");
    Transform* pivot = rig.transform().Find("CameraPivot");
    if (!player || !pivot)
        return parts;
    GameObject& p = player->gameObject();
    parts.player = &p;
    parts.body = p.GetComponent<Rigidbody>();
    parts.move = p.GetComponent<PlayerMove>();
    parts.jump = p.GetComponent<Jump>();
    parts.sprint = p.GetComponent<Sprint>();
    parts.animator = p.GetComponent<Animator>();
    parts.hand = p.GetComponent<Hand>();
    parts.combat = p.GetComponent<CombatCharacter>();
    parts.model = player->Find("Model");
    if (parts.model)
        parts.skinLists = parts.model->gameObject().GetComponents<SkinList>();
    parts.cameraMovement = pivot->gameObject().GetComponent<CameraMovement>();
    parts.camera = pivot->gameObject().GetComponentInChildren<Camera>();
    if (parts.camera)
        parts.firstPersonHandAnchor = parts.camera->transform().Find("FirstPersonHand");
    parts.thirdPersonHandAnchor = player->Find("ThirdPersonHand");
    return parts;
}

// Moves the body and leaves the rig at the world origin. The body's origin is its centre, so half
// the height is added: feet at y = 10 put it at 10.9. The camera pivot is not placed here, since
// CameraMovement was given the body to follow. If the parts are not found, nothing is moved and
// the empty parts are returned.
PlayerParts SpawnPlayer(Scene& scene, const Template& playerTemplate, Vector3 feet, float yaw) {
    GameObject* rig = playerTemplate.Instantiate(scene, Vector3(0, 0, 0));
    PlayerParts parts = FindPlayerParts(*rig);
    if (parts.player) {
        parts.player->transform().SetPosition(feet + Vector3(0, PlayerHeight * 0.5f, 0));
        parts.player->transform().SetRotation(Quaternion::Euler(0, yaw, 0));
    }
    return parts;
}

}  // namespace vg::scenes
