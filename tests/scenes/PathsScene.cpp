/*
 * Builds two block islands joined by a bridge and stands a bot on the first, ready for a caller to
 * steer. BuildPathsScene composes the blocks, lays the predefined path and then hands the finished
 * grid to PathsSceneRoot, which wraps it for the path finder and assembles the bot. Build has to
 * come before SpawnBot, because the bot's requester is given a raw pointer to the voxels made
 * there.
 */
#include "tests/scenes/PathsScene.h"

#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/services/paths/PathRequester.h"
#include "game/blocks/BlocksCommunication.h"
#include "game/blocks/BlocksRoot.h"
#include "game/bots/BlockGridVoxels.h"
#include "game/bots/BotMovement.h"
#include "game/bots/CollisionsDetector.h"
#include "game/bots/PathMovement.h"
#include "game/bots/PredefinedPathObject.h"
#include "game/content/BoxCharacter.h"
#include "game/courses/CourseLayout.h"
#include "game/frame/composition/GameLayers.h"
#include "scenes/CourseScenes.h"
#include "tests/scenes/BotBodyExecution.h"

namespace vg::scenes {

namespace {
// PathsSceneTest takes 0.9, half of this, off the body's centre to find the feet, so the two
// change together.
constexpr float BotHeight = 1.8f;
constexpr float BotWidth = 0.6f;

GameObject* Node(Scene& scene, const char* name, Vector3 position, Transform* parent = nullptr) {
    GameObject* node = scene.CreateGameObject(name, parent);
    node->transform().SetPosition(position);
    return node;
}
}  // namespace

PathsSceneRoot::PathsSceneRoot() = default;
PathsSceneRoot::~PathsSceneRoot() = default;

void PathsSceneRoot::Build(const BlockGrid& grid) {
    _voxels = std::make_unique<BlockGridVoxels>(grid);
}

BotBodyParts PathsSceneRoot::SpawnBot(Vector3 feet) {
    Scene& s = scene();
    GameObject* bot = Node(s, "Bot", feet + Vector3(0, BotHeight * 0.5f, 0));
    bot->SetLayer(GameLayers::Characters);
    auto* body = bot->AddComponent<Rigidbody>();
    body->SetFreezeRotation(true);
    bot->AddComponent<BoxCollider>()->SetSize(Vector3(BotWidth, BotHeight, BotWidth));
    BoxCharacterParts model = BoxCharacter::Build(s, "Model", Vector3(0, -BotHeight * 0.5f, 0),
                                                  BoxCharacterLook{}, &bot->transform());
    GameObject* jumpPoint = Node(s, "JumpPoint", feet, &bot->transform());

    // The mask holds the Blocks layer alone, which leaves the bot's own body, on Characters, out
    // of it.
    const LayerMask blocks = LayerMask::Of(GameLayers::Blocks);
    BotMovementSettings settings;
    settings.stoppingSpeed = 4.0f;
    _bot.bot = bot;
    _bot.movement = bot->AddComponent<BotMovement>();
    _bot.movement->Setup(body, &model.root->gameObject(), blocks, settings);
    _bot.movement->Initialize(nullptr);
    _bot.detector = bot->AddComponent<CollisionsDetector>();
    _bot.detector->Setup(jumpPoint, blocks);
    _bot.requester = bot->AddComponent<PathRequester>();
    _bot.requester->Setup(s.Context().pathFinder, _voxels.get());
    _bot.pathMovement = bot->AddComponent<PathMovement>();
    _bot.pathMovement->Setup(jumpPoint, _bot.requester);
    // The execution refers to the movement component, so it is made after it, and the path
    // movement gets only a raw pointer. There is one slot for it: a second SpawnBot would free the
    // execution that the first bot uses.
    _execution = std::make_unique<BotBodyExecution>(*_bot.movement);
    _bot.pathMovement->Initialize(_execution.get());
    return _bot;
}

void BuildPathsScene(Scene& scene) {
    CourseLayout layout;
    // First island, with a two-high wall that leaves a gap at its far end and a one-block step.
    layout.boxes.push_back({"stone", Vector3Int(-10, 0, -5), Vector3Int(-1, 0, 4)});
    // Both corners belong to a box. The wall fills z -5 to 2 on an island that runs to z 4, so the
    // gap is the two cells at z 3 and 4.
    layout.boxes.push_back({"stone", Vector3Int(-6, 1, -5), Vector3Int(-6, 2, 2)});
    // The step's top is at y 2, the height of FarSide, which lies over its cell (-2, 1, -5).
    layout.boxes.push_back({"stone", Vector3Int(-3, 1, -5), Vector3Int(-1, 1, -3)});
    // The bridge and the second island.
    layout.boxes.push_back({"stone", Vector3Int(0, 0, 0), Vector3Int(5, 0, 0)});
    layout.boxes.push_back({"stone", Vector3Int(6, 0, -5), Vector3Int(15, 0, 4)});
    // No composition order here: the blocks are composed at once, so that the bot's path finder
    // sees their grid from the start.
    CourseBlocks blocks = PlaceCourseBlocks(scene, layout);
    blocks.root->Compose();
    blocks.root->SetEnabled(true);

    GameObject* island1 = Node(scene, "Island1", Vector3(-5.5f, 1, -0.5f));
    GameObject* island2 = Node(scene, "Island2", Vector3(10.5f, 1, -0.5f));
    // Across the bridge one unit above its blocks, then a short run along the second island.
    GameObject* bridgeStart = Node(scene, "BridgeStart", Vector3(-1, 0, 0));
    GameObject* islandRun = Node(scene, "IslandRun", Vector3(7, 0, 0));
    auto* bridge = scene.CreateGameObject("Bridge")->AddComponent<PredefinedPathObject>();
    // PathsSceneTest expects 12 points from these two parts and gets the path unreversed when it
    // asks from island1 to island2, so lengths and order are tied to it.
    bridge->Setup({PathPart(bridgeStart, 7, false), PathPart(islandRun, 3, true)}, island1, island2);

    auto* root = scene.CreateGameObject("PathsRoot")->AddComponent<PathsSceneRoot>();
    root->Build(blocks.root->GetBlocksCommunication()->Grid());
    root->SpawnBot(paths_scene::BotSpawn);
}

}  // namespace vg::scenes
