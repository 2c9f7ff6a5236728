/*
 * Puts a whole BedWars bot together from a figure, movement, path following, arms, head views,
 * combat and a behaviour tree, then hands the parts to a composer. The shared assets are loaded
 * once beforehand and passed to each bot, which keeps pointers into them. Each part is created
 * before the one that takes it, so the composer is set up near the end and the bot component after
 * it.
 */
#include "scenes/parts/BedWarsBotBody.h"

#include "engine/anim/Animator.h"
#include "engine/core/Errors.h"
#include "engine/core/Quaternion.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/services/Assets.h"
#include "engine/services/bt/BehaviorTree.h"
#include "engine/services/paths/PathRequester.h"
#include "game/bots/BedWarsBot.h"
#include "game/bots/BedWarsBotComposer.h"
#include "game/bots/BotMovement.h"
#include "game/bots/CollisionsDetector.h"
#include "game/bots/PathMovement.h"
#include "game/bots/tasks/BotTasks.h"
#include "game/combat/life/CombatCharacter.h"
#include "game/combat/views/HealthView.h"
#include "game/control/movement/BotMove.h"
#include "game/control/movement/MovementAnimator.h"
#include "game/frame/composition/GameLayers.h"
#include "game/items/ItemsList.h"
#include "scenes/parts/BotBody.h"
#include "scenes/parts/PlayerCombat.h"
#include "scenes/parts/PlayerTemplate.h"

namespace vg::scenes {

namespace {

// Throws on a missing id, so the inventory is never given a null item; the reference returned
// points at the list's own item.
const IItem& Item(const ItemsList& items, const std::string& id) {
    const IItem* item = nullptr;
    if (!items.TryGetItemById(id, item))
        throw DataError("No item '" + id + "' for the BedWars bots");
    return *item;
}

}  // namespace

std::string BedWarsBotAssets::TreePath() {
    return AssetPath("bots/bedwars-bot.json");
}

BedWarsBotAssets* BedWarsBotAssets::Load(Scene& scene) {
    // The assets sit on a scene object of their own, so they belong to the scene and not to a bot.
    auto* assets = scene.CreateGameObject("BedWarsBotAssets")->AddComponent<BedWarsBotAssets>();
    // The tasks have to be registered before the tree is loaded, because the loader is given this
    // registry to work with.
    RegisterBotTasks(assets->registry);
    assets->tree = BehaviorTreeAsset::Load(TreePath(), assets->registry);
    assets->nicknames = BotNicknamesList::LoadFile(BotNicknamesList::DefaultPath());
    assets->skins = SkinCatalogue::Load(SkinCatalogue::DefaultPath());
    return assets;
}

BedWarsBot* BuildBedWarsBot(Scene& scene, const std::string& name, Vector3 feet, float yaw, Color color,
                            const std::string& block, const ItemsList& items,
                            const BedWarsBotAssets& assets) {
    // Looked up once by name, so the camera should already be in the scene for the name and health
    // bar to turn towards it.
    GameObject* camera = scene.Find("MainCamera");
    GameObject* rig = scene.CreateGameObject(name);
    BotFigure figure = BuildBotFigure(scene, rig->transform(), assets.skins);
    GameObject* body = figure.body;
    BoxCharacterParts& model = figure.model;
    // Only the model is turned to the yaw; the body that carries the collider keeps its rotation,
    // which the figure builder has frozen.
    model.root->SetRotation(Quaternion::Euler(0, yaw, 0));
    // The body's origin is at its middle, so half a height down is the level of the feet.
    GameObject* jumpPoint =
        BotNode(scene, body->transform(), "JumpPoint", Vector3(0, -PlayerHeight * 0.5f, 0));
    Transform& handAnchor =
        BotNode(scene, *model.rightArm, "ThirdPersonHand", Vector3(0, -0.6f, 0.08f))->transform();

    // Movement and the collision detector both get this mask, which holds the Blocks layer alone.
    const LayerMask blocks = LayerMask::Of(GameLayers::Blocks);
    BotMovementSettings settings;
    settings.stoppingSpeed = 4.0f;
    auto* movement = body->AddComponent<BotMovement>();
    movement->Setup(figure.rigidbody, &model.root->gameObject(), blocks, settings);
    auto* detector = body->AddComponent<CollisionsDetector>();
    detector->Setup(jumpPoint, blocks);
    // Its world is the match's grid, handed over when the bots are composed.
    auto* requester = body->AddComponent<PathRequester>();
    auto* pathMovement = body->AddComponent<PathMovement>();
    pathMovement->Setup(jumpPoint, requester);
    auto* animator = body->AddComponent<Animator>();
    auto* movementAnimator = body->AddComponent<MovementAnimator>();
    movementAnimator->Setup(*animator);
    // The slots run in this order: empty hand, stone sword, bridging block, stone pick. An id the
    // list lacks throws here, after part of the bot has already been created in the scene.
    BotArms arms = AddBotArms(*body, model, *animator, handAnchor,
                              BotInventory::Items{&assets.nothing, &Item(items, "sword_stone"),
                                                  &Item(items, block), &Item(items, "pick_stone")});
    // Made before the combat parts, since the health view it returns is passed to them on the next
    // statement.
    BotHeadViews head = AddBotHeadViews(scene, *body, color, camera);
    CombatCharacter* character =
        AddCharacterCombat(*rig, *body, *model.root, BedWarsBotMaxHealth, head.health, nullptr);
    // The tree asset is shared by the bots, while each body gets a BehaviorTree component of its
    // own.
    auto* tree = body->AddComponent<BehaviorTree>(assets.tree);

    auto* composer = rig->AddComponent<BedWarsBotComposer>();
    BedWarsBotComposer::Parts parts;
    parts.nicknameView = head.nickname;
    parts.skinLists = figure.skinLists;
    parts.combatCharacter = character;
    parts.movementAnimator = movementAnimator;
    parts.combatAnimator = arms.combatAnimator;
    parts.movement = movement;
    parts.collisionsDetector = detector;
    parts.pathMovement = pathMovement;
    parts.behaviorTree = tree;
    parts.botInventory = arms.inventory;
    parts.hand = arms.hand;
    composer->Setup(parts);
    auto* bot = rig->AddComponent<BedWarsBot>();
    bot->Setup(*composer, *character);
    // The body, not the rig, is placed, half a height above the requested feet: feet at y 10 put
    // the middle at 10 plus half of PlayerHeight.
    body->transform().SetPosition(feet + Vector3(0, PlayerHeight * 0.5f, 0));
    return bot;
}

}  // namespace vg::scenes
