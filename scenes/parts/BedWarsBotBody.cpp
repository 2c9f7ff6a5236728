#include "scenes/parts/BedWarsBotBody.h"

#include "engine/anim/Animator.h"
#include "engine/core/Errors.h"
#include "engine/core/Quaternion.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/services/Assets.h"
#include "engine/services/bt/BehaviorTree.h"
#include "engine/services/paths/PathRequester.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiBuilder.h"
#include "game/bots/BedWarsBot.h"
#include "game/bots/BedWarsBotComposer.h"
#include "game/bots/BotInventory.h"
#include "game/bots/BotMovement.h"
#include "game/bots/CollisionsDetector.h"
#include "game/bots/NicknameView.h"
#include "game/bots/PathMovement.h"
#include "game/bots/tasks/BotTasks.h"
#include "game/combat/life/CombatCharacter.h"
#include "game/combat/views/CombatAnimator.h"
#include "game/combat/views/HealthView.h"
#include "game/content/BoxCharacter.h"
#include "game/control/movement/BotMove.h"
#include "game/control/movement/CharacterPose.h"
#include "game/control/movement/MovementAnimator.h"
#include "game/frame/components/FaceToCamera.h"
#include "game/frame/composition/GameLayers.h"
#include "game/items/Hand.h"
#include "game/items/ItemsList.h"
#include "game/skins/SkinDressing.h"
#include "scenes/parts/PlayerCombat.h"
#include "scenes/parts/PlayerTemplate.h"

namespace vg::scenes {

namespace {

const IItem& Item(const ItemsList& items, const std::string& id) {
    const IItem* item = nullptr;
    if (!items.TryGetItemById(id, item))
        throw DataError("No item '" + id + "' for the BedWars bots");
    return *item;
}

GameObject* Child(Scene& scene, Transform& parent, const char* name, Vector3 localPosition) {
    GameObject* child = scene.CreateGameObject(name);
    child->transform().SetParent(&parent, false);
    child->transform().SetLocalPosition(localPosition);
    return child;
}

// A label or bar over the head that turns to the viewer.
Canvas* HeadCanvas(Scene& scene, Transform& body, const char* name, Vector2 size, float height,
                   GameObject* camera) {
    Canvas* canvas = ui::CreateWorldCanvas(scene, name, size);
    canvas->transform().SetParent(&body, false);
    canvas->transform().SetLocalPosition(Vector3(0, height, 0));
    canvas->transform().SetLocalScale(Vector3(0.01f, 0.01f, 0.01f));
    canvas->gameObject().AddComponent<FaceToCamera>(camera, false);
    return canvas;
}

}  // namespace

std::string BedWarsBotAssets::TreePath() {
    return AssetPath("bots/bedwars-bot.json");
}

BedWarsBotAssets* BedWarsBotAssets::Load(Scene& scene) {
    auto* assets = scene.CreateGameObject("BedWarsBotAssets")->AddComponent<BedWarsBotAssets>();
    RegisterBotTasks(assets->registry);
    assets->tree = BehaviorTreeAsset::Load(TreePath(), assets->registry);
    assets->nicknames = BotNicknamesList::LoadFile(BotNicknamesList::DefaultPath());
    assets->skins = SkinCatalogue::Load(SkinCatalogue::DefaultPath());
    return assets;
}

BedWarsBot* BuildBedWarsBot(Scene& scene, const std::string& name, Vector3 feet, float yaw, Color color,
                            const std::string& block, const ItemsList& items,
                            const BedWarsBotAssets& assets) {
    GameObject* camera = scene.Find("MainCamera");
    GameObject* rig = scene.CreateGameObject(name);
    // Built at the origin (the model's builder places it in world space), then moved to its feet.
    GameObject* body = Child(scene, rig->transform(), "Body", Vector3(0, PlayerHeight * 0.5f, 0));
    body->SetLayer(GameLayers::Characters);
    auto* rigidbody = body->AddComponent<Rigidbody>();
    rigidbody->SetFreezeRotation(true);
    body->AddComponent<BoxCollider>()->SetSize(Vector3(PlayerWidth, PlayerHeight, PlayerWidth));
    BoxCharacterParts model = BoxCharacter::Build(scene, "Model", Vector3(0, -PlayerHeight * 0.5f, 0),
                                                  SkinDressing::BareLook(PlayerHeight), &body->transform());
    // The builder places the figure in world space, where the body is not yet: under the body it
    // stands on the collider's bottom face instead of sunk to the hips in the ground.
    model.root->SetLocalPosition(Vector3(0, -PlayerHeight * 0.5f, 0));
    const std::vector<SkinList*> skinLists =
        SkinDressing::Dress(scene, model, PlayerHeight, assets.skins, false);
    model.root->SetRotation(Quaternion::Euler(0, yaw, 0));
    GameObject* jumpPoint = Child(scene, body->transform(), "JumpPoint", Vector3(0, -PlayerHeight * 0.5f, 0));
    Transform& handAnchor =
        Child(scene, *model.rightArm, "ThirdPersonHand", Vector3(0, -0.6f, 0.08f))->transform();

    const LayerMask blocks = LayerMask::Of(GameLayers::Blocks);
    BotMovementSettings settings;
    settings.stoppingSpeed = 4.0f;
    auto* movement = body->AddComponent<BotMovement>();
    movement->Setup(rigidbody, &model.root->gameObject(), blocks, settings);
    auto* detector = body->AddComponent<CollisionsDetector>();
    detector->Setup(jumpPoint, blocks);
    // Its world is the match's grid, handed over when the bots are composed.
    auto* requester = body->AddComponent<PathRequester>();
    auto* pathMovement = body->AddComponent<PathMovement>();
    pathMovement->Setup(jumpPoint, requester);
    auto* animator = body->AddComponent<Animator>();
    auto* movementAnimator = body->AddComponent<MovementAnimator>();
    movementAnimator->Setup(*animator);
    body->AddComponent<CharacterPose>()->Setup(
        *animator,
        CharacterPose::Limbs{model.leftArm, model.rightArm, model.leftLeg, model.rightLeg, model.body});
    auto* combatAnimator = body->AddComponent<CombatAnimator>();
    combatAnimator->Setup(*animator, nullptr, *body, 0.3f);
    auto* hand = body->AddComponent<Hand>();
    hand->Setup(nullptr, handAnchor, nullptr, nullptr);
    auto* inventory = body->AddComponent<BotInventory>();
    inventory->Setup(*hand, BotInventory::Items{&assets.nothing, &Item(items, "sword_stone"),
                                                &Item(items, block), &Item(items, "pick_stone")});

    Canvas* bar = HeadCanvas(scene, body->transform(), "HealthBar", Vector2(100, 12),
                             PlayerHeight * 0.5f + 0.3f, camera);
    Image* back = ui::CreateImage("Back", bar->gameObject(), Color(0, 0, 0, 0.6f));
    back->GetRectTransform()->Stretch();
    Image* fill = ui::CreateImage("Fill", bar->gameObject(), color);
    fill->GetRectTransform()->Stretch(2, 2, 2, 2);
    fill->SetType(ImageType::Filled);
    back->SetRaycastTarget(false);
    fill->SetRaycastTarget(false);
    auto* healthView = bar->gameObject().AddComponent<HealthView>();
    healthView->Setup(*fill, nullptr);
    Canvas* label = HeadCanvas(scene, body->transform(), "Nickname", Vector2(260, 40),
                               PlayerHeight * 0.5f + 0.6f, camera);
    Text* nameText = ui::CreateText("Text", label->gameObject(), "", 30);
    nameText->GetRectTransform()->Stretch();
    nameText->SetAlignment(TextAnchor::MiddleCenter);
    nameText->SetColor(color);
    nameText->SetRaycastTarget(false);
    auto* nickname = label->gameObject().AddComponent<NicknameView>();
    nickname->Setup(*nameText);
    CombatCharacter* character =
        AddCharacterCombat(*rig, *body, *model.root, BedWarsBotMaxHealth, healthView, nullptr);
    auto* tree = body->AddComponent<BehaviorTree>(assets.tree);

    auto* composer = rig->AddComponent<BedWarsBotComposer>();
    BedWarsBotComposer::Parts parts;
    parts.nicknameView = nickname;
    parts.skinLists = skinLists;
    parts.combatCharacter = character;
    parts.movementAnimator = movementAnimator;
    parts.combatAnimator = combatAnimator;
    parts.movement = movement;
    parts.collisionsDetector = detector;
    parts.pathMovement = pathMovement;
    parts.behaviorTree = tree;
    parts.botInventory = inventory;
    parts.hand = hand;
    composer->Setup(parts);
    auto* bot = rig->AddComponent<BedWarsBot>();
    bot->Setup(*composer, *character);
    body->transform().SetPosition(feet + Vector3(0, PlayerHeight * 0.5f, 0));
    return bot;
}

}  // namespace vg::scenes
