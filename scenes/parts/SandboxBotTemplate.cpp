#include "scenes/parts/SandboxBotTemplate.h"

#include <cmath>

#include "engine/anim/Animator.h"
#include "engine/core/Errors.h"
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
#include "game/bots/BotInventory.h"
#include "game/bots/NicknameView.h"
#include "game/bots/PathMovement.h"
#include "game/bots/SandboxBot.h"
#include "game/bots/SandboxBotComposer.h"
#include "game/bots/tasks/BotTasks.h"
#include "game/combat/life/CombatCharacter.h"
#include "game/combat/views/CombatAnimator.h"
#include "game/combat/views/HealthView.h"
#include "game/content/BoxCharacter.h"
#include "game/control/movement/BotMove.h"
#include "game/control/movement/CharacterPose.h"
#include "game/control/movement/Jump.h"
#include "game/control/movement/Move.h"
#include "game/control/movement/MovementAnimator.h"
#include "game/control/movement/Sprint.h"
#include "game/frame/components/FaceToCamera.h"
#include "game/frame/composition/GameLayers.h"
#include "game/items/Hand.h"
#include "game/items/ItemTemplates.h"
#include "game/items/ItemsList.h"
#include "game/skins/SkinDressing.h"
#include "scenes/parts/PlayerCombat.h"
#include "scenes/parts/PlayerTemplate.h"

namespace vg::scenes {

namespace {

// A team's colour, on its bots' names and health bars.
struct TeamLook {
    SandboxTeamType team;
    const char* templateName;
    Color color;
};

const TeamLook Looks[] = {
    {SandboxTeamType::Neutral, "bot/neutral", Color::FromRgb(150, 150, 150)},
    {SandboxTeamType::PlayerFriendly, "bot/friendly", Color::FromRgb(70, 170, 80)},
    {SandboxTeamType::PlayerEnemy, "bot/enemy", Color::FromRgb(200, 60, 50)},
    {SandboxTeamType::Agressive, "bot/aggressive", Color::FromRgb(120, 50, 160)},
};

const TeamLook& LookOf(SandboxTeamType team) {
    for (const TeamLook& look : Looks)
        if (look.team == team)
            return look;
    throw ArgumentOutOfRangeException("team");
}

const IItem& Item(const ItemsList& items, const char* id) {
    const IItem* item = nullptr;
    if (!items.TryGetItemById(id, item))
        throw DataError(std::string("No item '") + id + "' for the Sandbox bots");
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
    // Turned the camera's way, so that the name reads left to right.
    canvas->gameObject().AddComponent<FaceToCamera>(camera, false);
    return canvas;
}

}  // namespace

std::string SandboxBotAssets::TreePath() {
    return AssetPath("bots/sandbox-bot.json");
}

std::unique_ptr<SandboxBotAssets> SandboxBotAssets::Load() {
    auto assets = std::make_unique<SandboxBotAssets>();
    RegisterBotTasks(assets->registry);
    assets->tree = BehaviorTreeAsset::Load(TreePath(), assets->registry);
    assets->skins = SkinCatalogue::Load(SkinCatalogue::DefaultPath());
    return assets;
}

GameObject* BuildSandboxBot(Scene& scene, SandboxTeamType team, const ItemsList& items,
                            const SandboxBotAssets& assets) {
    const TeamLook& look = LookOf(team);
    GameObject* camera = scene.Find("MainCamera");
    GameObject* rig = scene.CreateGameObject("SandboxBot");

    GameObject* body = Child(scene, rig->transform(), "Body", Vector3(0, PlayerHeight * 0.5f, 0));
    body->SetLayer(GameLayers::Characters);
    auto* rigidbody = body->AddComponent<Rigidbody>();
    rigidbody->SetMass(1);
    rigidbody->SetFreezeRotation(true);
    body->AddComponent<BoxCollider>()->SetSize(Vector3(PlayerWidth, PlayerHeight, PlayerWidth));
    // Dressed as the player is, in skins of its own drawn when it is composed; its team shows in
    // the colour of its name and health bar.
    BoxCharacterParts model = BoxCharacter::Build(scene, "Model", Vector3(0, -PlayerHeight * 0.5f, 0),
                                                  SkinDressing::BareLook(PlayerHeight), &body->transform());
    // The builder places the figure in world space, where the body is not yet: under the body it
    // stands on the collider's bottom face instead of sunk to the hips in the ground.
    model.root->SetLocalPosition(Vector3(0, -PlayerHeight * 0.5f, 0));
    const std::vector<SkinList*> skinLists =
        SkinDressing::Dress(scene, model, PlayerHeight, assets.skins, false);
    Transform& handAnchor =
        Child(scene, *model.rightArm, "ThirdPersonHand", Vector3(0, -0.6f, 0.08f))->transform();
    GameObject* feet = Child(scene, body->transform(), "JumpPoint", Vector3(0, -PlayerHeight * 0.5f, 0));

    // The player's movement parts, steered in world axes.
    auto* move = body->AddComponent<BotMove>();
    move->Setup(*rigidbody, *model.root, Move::Settings{4, 10, 2});
    auto* jump = body->AddComponent<Jump>();
    Jump::Settings jumpSettings;
    jumpSettings.groundCollisions = LayerMask::Of(GameLayers::Blocks);
    jump->Setup(*rigidbody, *move, jumpSettings);
    auto* sprint = body->AddComponent<Sprint>();
    sprint->Setup(*move, 1.4f);
    auto* animator = body->AddComponent<Animator>();
    body->AddComponent<MovementAnimator>()->Setup(*animator, *sprint, *move, *jump);
    body->AddComponent<CharacterPose>()->Setup(
        *animator,
        CharacterPose::Limbs{model.leftArm, model.rightArm, model.leftLeg, model.rightLeg, model.body});
    auto* combatAnimator = body->AddComponent<CombatAnimator>();
    combatAnimator->Setup(*animator, nullptr, *body, 0.3f);
    auto* hand = body->AddComponent<Hand>();
    hand->Setup(nullptr, handAnchor, nullptr, nullptr);
    auto* inventory = body->AddComponent<BotInventory>();
    inventory->Setup(*hand, BotInventory::Items{&assets.nothing, &Item(items, "sword_stone"),
                                                &Item(items, "planks"), &Item(items, "pick_stone")});

    Canvas* bar = HeadCanvas(scene, body->transform(), "HealthBar", Vector2(100, 12),
                             PlayerHeight * 0.5f + 0.3f, camera);
    Image* back = ui::CreateImage("Back", bar->gameObject(), Color(0, 0, 0, 0.6f));
    back->GetRectTransform()->Stretch();
    Image* fill = ui::CreateImage("Fill", bar->gameObject(), look.color);
    fill->GetRectTransform()->Stretch(2, 2, 2, 2);
    fill->SetType(ImageType::Filled);
    back->SetRaycastTarget(false);
    fill->SetRaycastTarget(false);
    auto* healthView = bar->gameObject().AddComponent<HealthView>();
    healthView->Setup(*fill, nullptr);
    Canvas* name = HeadCanvas(scene, body->transform(), "Nickname", Vector2(260, 40),
                              PlayerHeight * 0.5f + 0.6f, camera);
    Text* nameText = ui::CreateText("Text", name->gameObject(), "", 30);
    nameText->GetRectTransform()->Stretch();
    nameText->SetAlignment(TextAnchor::MiddleCenter);
    nameText->SetColor(look.color);
    nameText->SetRaycastTarget(false);
    auto* nicknameView = name->gameObject().AddComponent<NicknameView>();
    nicknameView->Setup(*nameText);
    CombatCharacter* character =
        AddCharacterCombat(*rig, *body, *model.root, SandboxBotMaxHealth, healthView, nullptr);

    auto* requester = body->AddComponent<PathRequester>();
    auto* pathMovement = body->AddComponent<PathMovement>();
    pathMovement->Setup(feet, requester);
    // Spots around the bot to wander to; they travel with it.
    GameObject* wander =
        Child(scene, body->transform(), "_wanderPoints", Vector3(0, -PlayerHeight * 0.5f, 0));
    for (int i = 0; i < 8; ++i) {
        float angle = static_cast<float>(i) * 3.14159265f / 4.0f;
        Child(scene, wander->transform(), "Spot",
              Vector3(std::cos(angle), 0, std::sin(angle)) * SandboxBotWanderRadius);
    }
    auto* tree = body->AddComponent<BehaviorTree>(assets.tree);

    auto* composer = rig->AddComponent<SandboxBotComposer>();
    SandboxBotComposer::Parts parts;
    parts.combatCharacter = character;
    parts.combatAnimator = combatAnimator;
    parts.move = move;
    parts.jump = jump;
    parts.sprint = sprint;
    parts.pathMovement = pathMovement;
    parts.pathRequester = requester;
    parts.behaviorTree = tree;
    parts.teamType = team;
    parts.botInventory = inventory;
    parts.hand = hand;
    parts.nicknameView = nicknameView;
    parts.skinLists = skinLists;
    composer->Setup(parts);
    rig->AddComponent<SandboxBot>()->Setup(*composer, *character);
    return rig;
}

void RegisterSandboxBotTemplates(ItemTemplates& templates, const ItemsList& items,
                                 const SandboxBotAssets& assets) {
    for (const TeamLook& look : Looks) {
        SandboxTeamType team = look.team;
        templates.Register(look.templateName, [team, &items, &assets](Scene& scene) {
            return BuildSandboxBot(scene, team, items, assets);
        });
    }
}

}  // namespace vg::scenes
