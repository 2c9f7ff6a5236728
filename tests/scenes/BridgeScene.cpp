/*
 * Builds two block islands, a bot on one and a standing character on the other, and sets the bot
 * going. BuildBridgeScene places and composes the blocks, fills a BridgeSceneRoot with the shared
 * objects, then builds the two bodies and composes the bot through a BedWarsBotComposition. The
 * bot's parts are given pointers into that root, so it has to be filled before BuildBedWarsBot
 * runs and has to outlive the bot's use of them.
 */
#include "tests/scenes/BridgeScene.h"

#include <filesystem>

#include "engine/anim/Animator.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/services/Assets.h"
#include "engine/services/bt/BehaviorTree.h"
#include "engine/services/paths/PathRequester.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiBuilder.h"
#include "game/blocks/BlocksCommunication.h"
#include "game/blocks/BlocksRoot.h"
#include "game/bots/BedWarsBot.h"
#include "game/bots/BedWarsBotComposer.h"
#include "game/bots/BedWarsBotComposition.h"
#include "game/bots/BlockGridVoxels.h"
#include "game/bots/BotInstantiation.h"
#include "game/bots/BotInventory.h"
#include "game/bots/BotMovement.h"
#include "game/bots/CollisionsDetector.h"
#include "game/bots/NicknameView.h"
#include "game/bots/PathMovement.h"
#include "game/bots/PredefinedPathObject.h"
#include "game/bots/tasks/BotTasks.h"
#include "game/combat/life/CombatCharacter.h"
#include "game/combat/teams/SandboxTeamList.h"
#include "game/combat/views/CombatAnimator.h"
#include "game/content/BoxCharacter.h"
#include "game/control/movement/CharacterPose.h"
#include "game/control/movement/MovementAnimator.h"
#include "game/courses/CourseLayout.h"
#include "game/frame/composition/GameLayers.h"
#include "game/items/Hand.h"
#include "game/items/ItemsList.h"
#include "game/items/NullableItem.h"
#include "scenes/CourseScenes.h"
#include "scenes/parts/BotBody.h"
#include "scenes/parts/PlayerCombat.h"
#include "scenes/parts/PlayerTemplate.h"
#include "scenes/parts/SceneBlocks.h"

namespace vg::test {

namespace {

// The position is set after parenting and in world space, so it is not an offset from the parent.
// A caller that wants an offset sets the local position afterwards, as the hand anchor does.
GameObject* Node(Scene& scene, const std::string& name, Vector3 position, Transform* parent = nullptr) {
    GameObject* node = scene.CreateGameObject(name, parent);
    node->transform().SetPosition(position);
    return node;
}

// Throws on an unknown id, so callers can take the address of the result without a null check.
const IItem& Item(const ItemsList& items, const char* id) {
    const IItem* item = nullptr;
    if (!items.TryGetItemById(id, item))
        throw DataError(std::string("No item ") + id);
    return *item;
}

}  // namespace

// Found from this source file's own path: two parents up from tests/scenes/BridgeScene.cpp is
// tests, and data/bots lies under it. The tree therefore loads only while the sources remain where
// they were compiled.
std::string bridge_scene::TreePath() {
    return (std::filesystem::path(__FILE__).parent_path().parent_path() / "data" / "bots" / "bridge-bot.json")
        .string();
}

// Defined here because the header only forward-declares the types its unique_ptr members own, and
// destroying those members needs the complete types.
BridgeSceneRoot::BridgeSceneRoot() = default;
BridgeSceneRoot::~BridgeSceneRoot() = default;

// Reads root._voxels, root._nothing and root._tree, so these must be set beforehand. The body
// parts go on a child of the rig, while the composer and the returned BedWarsBot sit on the rig
// itself. Nothing is composed yet; the caller does that.
BedWarsBot* BuildBedWarsBot(Scene& scene, Vector3 feet, const ItemsList& items, BridgeSceneRoot& root,
                            const std::string& name) {
    GameObject* rig = scene.CreateGameObject(name + "Rig");
    // Built at the origin (the model's builder places it in world space), then moved to its feet.
    GameObject* bot = Node(scene, name, Vector3(0, scenes::PlayerHeight * 0.5f, 0), &rig->transform());
    bot->SetLayer(GameLayers::Characters);
    auto* body = bot->AddComponent<Rigidbody>();
    body->SetFreezeRotation(true);
    bot->AddComponent<BoxCollider>()->SetSize(
        Vector3(scenes::PlayerWidth, scenes::PlayerHeight, scenes::PlayerWidth));
    BoxCharacterLook look;
    look.shirt = Color::FromRgb(60, 90, 200);
    BoxCharacterParts model = BoxCharacter::Build(scene, "Model", Vector3(0, -scenes::PlayerHeight * 0.5f, 0),
                                                  look, &bot->transform());
    // World origin, while the body's centre is half a height above it: this puts the point level
    // with the feet, and as a child it then moves with the body.
    GameObject* jumpPoint = Node(scene, "JumpPoint", Vector3(0, 0, 0), &bot->transform());
    Transform& handAnchor = Node(scene, "Hand", Vector3(0, 0, 0), model.rightArm)->transform();
    // Replaces the world position given by Node with an offset from the right arm, so the anchor
    // follows the arm.
    handAnchor.SetLocalPosition(Vector3(0, -0.6f, 0.08f));

    const LayerMask blocks = LayerMask::Of(GameLayers::Blocks);
    BotMovementSettings settings;
    settings.stoppingSpeed = 4.0f;
    auto* movement = bot->AddComponent<BotMovement>();
    movement->Setup(body, &model.root->gameObject(), blocks, settings);
    auto* detector = bot->AddComponent<CollisionsDetector>();
    detector->Setup(jumpPoint, blocks);
    auto* requester = bot->AddComponent<PathRequester>();
    // The voxels are lent by the root as a raw pointer.
    requester->Setup(scene.Context().pathFinder, root._voxels.get());
    auto* pathMovement = bot->AddComponent<PathMovement>();
    pathMovement->Setup(jumpPoint, requester);
    auto* animator = bot->AddComponent<Animator>();
    auto* movementAnimator = bot->AddComponent<MovementAnimator>();
    movementAnimator->Setup(*animator);
    scenes::BotArms arms =
        scenes::AddBotArms(*bot, model, *animator, handAnchor,
                           BotInventory::Items{root._nothing.get(), &Item(items, "sword_stone"),
                                               &Item(items, "planks"), &Item(items, "pick_stone")});
    CombatCharacter* character = scenes::AddCharacterCombat(*rig, *bot, *model.root, 100, nullptr, nullptr);
    Text* label = ui::CreateText("Nickname", *bot, "", 24);
    auto* nickname = bot->AddComponent<NicknameView>();
    nickname->Setup(*label);
    auto* tree = bot->AddComponent<BehaviorTree>(root._tree);

    auto* composer = rig->AddComponent<BedWarsBotComposer>();
    BedWarsBotComposer::Parts parts;
    parts.nicknameView = nickname;
    parts.combatCharacter = character;
    parts.movementAnimator = movementAnimator;
    parts.combatAnimator = arms.combatAnimator;
    parts.movement = movement;
    parts.collisionsDetector = detector;
    parts.pathMovement = pathMovement;
    parts.behaviorTree = tree;
    parts.botInventory = arms.inventory;
    parts.hand = arms.hand;
    // The parts are gathered in one struct because the composer needs components from all over the
    // body; each one has to be added before this call.
    composer->Setup(parts);
    auto* botComponent = rig->AddComponent<BedWarsBot>();
    botComponent->Setup(*composer, *character);
    // The transform is the centre of the box, so half the height is added: for feet at y 1 the
    // centre goes to 1 plus half the height and the bottom rests at 1. The children move along.
    bot->transform().SetPosition(feet + Vector3(0, scenes::PlayerHeight * 0.5f, 0));
    return botComponent;
}

// Takes the same steps as the bot's body, built at the origin and moved at the end, but adds no
// movement, tree or composer, so nothing here makes it walk.
CombatCharacter* BuildStandingCharacter(Scene& scene, Vector3 feet, const std::string& name) {
    GameObject* rig = scene.CreateGameObject(name + "Rig");
    GameObject* body = Node(scene, name, Vector3(0, scenes::PlayerHeight * 0.5f, 0), &rig->transform());
    body->SetLayer(GameLayers::Characters);
    body->AddComponent<Rigidbody>()->SetFreezeRotation(true);
    body->AddComponent<BoxCollider>()->SetSize(
        Vector3(scenes::PlayerWidth, scenes::PlayerHeight, scenes::PlayerWidth));
    BoxCharacterParts model = BoxCharacter::Build(scene, "Model", Vector3(0, -scenes::PlayerHeight * 0.5f, 0),
                                                  {}, &body->transform());
    CombatCharacter* character = scenes::AddCharacterCombat(*rig, *body, *model.root, 100, nullptr, nullptr);
    body->transform().SetPosition(feet + Vector3(0, scenes::PlayerHeight * 0.5f, 0));
    return character;
}

BridgeSceneParts BuildBridgeScene(Scene& scene) {
    CourseLayout layout;
    // The corners are inclusive and follow from the gap: 0 - 1 ends the first island at x -1, and
    // 5 + 1 starts the second at 6. Moving GapStart or GapEnd resizes the islands, but not the
    // path or the markers below.
    layout.boxes.push_back({"stone", Vector3Int(-8, 0, -3), Vector3Int(bridge_scene::GapStart - 1, 0, 3)});
    layout.boxes.push_back({"stone", Vector3Int(bridge_scene::GapEnd + 1, 0, -3), Vector3Int(13, 0, 3)});
    scenes::CourseBlocks blocks = scenes::PlaceCourseBlocks(scene, layout);
    // Composed directly here, before its blocks communication is asked for and the grid is read
    // through it.
    blocks.root->Compose();
    blocks.root->SetEnabled(true);

    BridgeSceneParts out;
    out.blocks = blocks.root->GetBlocksCommunication();
    out.root = scene.CreateGameObject("BridgeRoot")->AddComponent<BridgeSceneRoot>();
    BridgeSceneRoot& root = *out.root;
    root._registry = std::make_unique<TaskRegistry>();
    // Registered before the tree loads, since loading is given this registry.
    RegisterBotTasks(*root._registry);
    root._tree = BehaviorTreeAsset::Load(bridge_scene::TreePath(), *root._registry);
    root._teams = SandboxTeamList::CreateDefault();
    root._nothing = std::make_unique<NullableItem>();
    root._voxels = std::make_unique<BlockGridVoxels>(out.blocks->Grid());

    // The same points as BotFeet and EnemyFeet, written out again; keep them in step.
    out.islandA = Node(scene, "IslandA", Vector3(-4.5f, 1, 0.5f));
    out.islandB = Node(scene, "IslandB", Vector3(9.5f, 1, 0.5f));
    // From the first island's edge over the gap onto the second, one unit above the ground.
    GameObject* start = Node(scene, "BridgeStart", Vector3(-2, 0, 0));
    auto* bridge = scene.CreateGameObject("Bridge")->AddComponent<PredefinedPathObject>();
    bridge->Setup({PathPart(start, 10, false)}, out.islandA, out.islandB);

    // The root is complete by now, as building the bot requires.
    out.bot = BuildBedWarsBot(scene, bridge_scene::BotFeet, blocks.items->Items(), root);
    out.enemy = BuildStandingCharacter(scene, bridge_scene::EnemyFeet, "Enemy");

    // Pairs the bot with the island it stands on, and lists both islands and the one bridge. The
    // random source is the scene's own.
    BedWarsBotComposition composition({{out.bot, out.islandA}}, {"Bridger"}, *out.blocks, {bridge}, nullptr,
                                      {out.islandA, out.islandB}, {}, {}, *root._teams,
                                      *scene.Context().random);
    // Comes last, once the blocks, the bridge and the enemy exist. The position passed is where
    // the bot's character already stands.
    BotInstantiation<BedWarsBotComposer>(composition)
        .InstantiateBot(*out.bot, out.bot->CombatCharacter().transform().Position());
    return out;
}

}  // namespace vg::test
