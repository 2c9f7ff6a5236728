/*
 * Builds the player's object tree in code and finds its pieces again once it has been
 * instantiated. MakePlayerTemplate wraps BuildRig in a Template; SpawnPlayer instantiates such a
 * template, lets FindPlayerParts look the pieces up and then places the body. The two halves are
 * tied together only by object names such as "Player", "CameraPivot" and "RightArm", so a rename
 * or a move in the tree has to be made in both, or the matching part comes back null.
 */
#include "scenes/PlayerTemplate.h"

#include "engine/anim/Animator.h"
#include "engine/core/Color.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Transform.h"
#include "game/control/CameraCollisions.h"
#include "game/control/CameraMovement.h"
#include "game/control/CharacterPose.h"
#include "game/control/Hand.h"
#include "game/control/Jump.h"
#include "game/control/Move.h"
#include "game/control/MovementAnimator.h"
#include "game/control/Sprint.h"
#include "game/frame/GameLayers.h"

namespace vg::scenes {

namespace {

// The parent is set before the position, so localPosition is measured in the parent's space.
GameObject* Child(Scene& scene, Transform& parent, const char* name, Vector3 localPosition) {
    GameObject* child = scene.CreateGameObject(name);
    child->transform().SetParent(&parent, false);
    child->transform().SetLocalPosition(localPosition);
    return child;
}

// A limb hangs from a joint: the joint turns, the box below it is drawn.
Transform* Limb(Scene& scene, Transform& parent, const char* name, Vector3 joint, Vector3 size, Color color) {
    GameObject* pivot = Child(scene, parent, name, joint);
    // Half the height down puts the top of a centred unit cube at the joint: an arm 0.62 high has
    // its box centred at -0.31. The scale goes on the box and not on the pivot, so whatever is
    // hung from the returned pivot is not stretched.
    GameObject* box = Child(scene, pivot->transform(), "Box", Vector3(0, -size.y * 0.5f, 0));
    box->transform().SetLocalScale(size);
    box->AddComponent<MeshRenderer>("cube", "", color);
    return &pivot->transform();
}

GameObject* BuildRig(Scene& scene) {
    GameObject* rig = scene.CreateGameObject("PlayerRig");

    GameObject* player = Child(scene, rig->transform(), "Player", Vector3(0, 0, 0));
    player->SetLayer(GameLayers::Characters);
    player->SetTag("Player");
    auto* body = player->AddComponent<Rigidbody>();
    body->SetMass(1);
    // Contacts must not turn the body, or its upright box would topple.
    body->SetFreezeRotation(true);
    player->AddComponent<BoxCollider>()->SetSize(Vector3(PlayerWidth, PlayerHeight, PlayerWidth));

    // The model stands on the collider's bottom face; the body's origin is its centre.
    GameObject* model = Child(scene, player->transform(), "Model", Vector3(0, -PlayerHeight * 0.5f, 0));
    const Color skin = Color::FromRgb(236, 188, 150), shirt = Color::FromRgb(52, 120, 210),
                trousers = Color::FromRgb(44, 52, 92), hair = Color::FromRgb(92, 60, 36);
    // Heights count up from the feet. The torso hangs from 1.45 and is 0.62 high, so it ends at
    // 0.83, where the legs have their joints; being 0.83 long, they end at 0.
    Transform* torso =
        Limb(scene, model->transform(), "Torso", Vector3(0, 1.45f, 0), Vector3(0.5f, 0.62f, 0.28f), shirt);
    // Nothing hangs from the head, so it needs no pivot and carries its own scale. It reaches from
    // -0.01 to 0.41 above the torso's joint, and the hair, from 0.38 to 0.48, overlaps its top.
    GameObject* head = Child(scene, *torso, "Head", Vector3(0, 0.2f, 0));
    head->transform().SetLocalScale(Vector3(0.42f, 0.42f, 0.42f));
    head->AddComponent<MeshRenderer>("cube", "", skin);
    GameObject* fringe = Child(scene, *torso, "Hair", Vector3(0, 0.43f, -0.02f));
    fringe->transform().SetLocalScale(Vector3(0.44f, 0.1f, 0.44f));
    fringe->AddComponent<MeshRenderer>("cube", "", hair);
    // The arms are children of the torso and turn with it, while the legs hang from the model and
    // do not.
    Transform* leftArm =
        Limb(scene, *torso, "LeftArm", Vector3(-0.34f, -0.02f, 0), Vector3(0.18f, 0.62f, 0.18f), shirt);
    Transform* rightArm =
        Limb(scene, *torso, "RightArm", Vector3(0.34f, -0.02f, 0), Vector3(0.18f, 0.62f, 0.18f), shirt);
    Transform* leftLeg = Limb(scene, model->transform(), "LeftLeg", Vector3(-0.13f, 0.83f, 0),
                              Vector3(0.22f, 0.83f, 0.24f), trousers);
    Transform* rightLeg = Limb(scene, model->transform(), "RightLeg", Vector3(0.13f, 0.83f, 0),
                               Vector3(0.22f, 0.83f, 0.24f), trousers);
    Transform& thirdPersonHand =
        Child(scene, *rightArm, "ThirdPersonHand", Vector3(0, -0.6f, 0.08f))->transform();

    // Move comes first because Jump, Sprint and MovementAnimator are each set up with a reference
    // to it.
    auto* move = player->AddComponent<PlayerMove>();
    move->Setup(*body, model->transform(), Move::Settings{5, 8, 2});
    auto* jump = player->AddComponent<Jump>();
    Jump::Settings jumpSettings;
    // The mask holds the block layer alone, so the player's own collider, on the Characters layer,
    // cannot count as ground.
    jumpSettings.groundCollisions = LayerMask::Of(GameLayers::Blocks);
    jump->Setup(*body, *move, jumpSettings);
    auto* sprint = player->AddComponent<Sprint>();
    sprint->Setup(*move, 1.5f);
    auto* animator = player->AddComponent<Animator>();
    player->AddComponent<MovementAnimator>()->Setup(*animator, *sprint, *move, *jump);
    player->AddComponent<CharacterPose>()->Setup(
        *animator, CharacterPose::Limbs{leftArm, rightArm, leftLeg, rightLeg, torso});

    // The rig follows by placement, so it is not a child of the body.
    GameObject* pivot = Child(scene, rig->transform(), "CameraPivot", Vector3(0, 0.7f, 0));
    GameObject* rotator = Child(scene, pivot->transform(), "CameraRotator", Vector3(0, 0, 0));
    GameObject* cameraObject = Child(scene, rotator->transform(), "MainCamera", Vector3(0, 0, -7));
    cameraObject->SetTag(Camera::MainCameraTag);
    auto* camera = cameraObject->AddComponent<Camera>();
    camera->SetFieldOfView(60);
    Transform& firstPersonHand =
        Child(scene, cameraObject->transform(), "FirstPersonHand", Vector3(0.35f, -0.3f, 0.55f))->transform();
    auto* cameraMovement = pivot->AddComponent<CameraMovement>();
    cameraMovement->Setup(*camera, player->transform(), 1);
    pivot->AddComponent<CameraCollisions>()->Setup(*cameraMovement, LayerMask::Of(GameLayers::Blocks));
    // The camera is built after the movement components, so Move receives it here and not in its
    // Setup.
    move->SetCamera(cameraObject->transform());
    GameObject* handRoot = Child(scene, player->transform(), "HandRoot", Vector3(0, 0, 0));
    player->AddComponent<Hand>()->Setup(cameraMovement, handRoot->transform(), &firstPersonHand,
                                        &thirdPersonHand);
    return rig;
}

}  // namespace

TemplatePtr MakePlayerTemplate() {
    return std::make_shared<const Template>("Player", BuildRig);
}

// Without a body or a camera pivot the result is returned as constructed. Past that check a
// missing piece leaves just its own field null, so callers have to test what they use.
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
    parts.model = player->Find("Model");
    parts.cameraMovement = pivot->gameObject().GetComponent<CameraMovement>();
    parts.camera = pivot->gameObject().GetComponentInChildren<Camera>();
    if (parts.camera)
        parts.firstPersonHandAnchor = parts.camera->transform().Find("FirstPersonHand");
    // The path follows the tree of BuildRig: the hand hangs from the right arm, which hangs from
    // the torso.
    if (parts.model)
        if (Transform* torso = parts.model->Find("Torso"))
            if (Transform* arm = torso->Find("RightArm"))
                parts.thirdPersonHandAnchor = arm->Find("ThirdPersonHand");
    return parts;
}

// Takes the point under the feet, while the body's origin is its centre, hence the half height
// added. The rig's root stays at the world origin and only the body is moved and turned.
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
