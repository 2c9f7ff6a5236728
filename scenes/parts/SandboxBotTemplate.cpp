/*
 * Builds computer-run characters for the Sandbox, one template per team, from the same movement
 * and combat parts as the player. BuildSandboxBot makes the figure first, then movement, arms,
 * head views, combat, path finding and the behaviour tree, and finally hands them all to a
 * composer on the rig. The shared assets hold the tree, the skins and the empty-hand item, loaded
 * once and borrowed by the bots. One table of team looks drives both the colour lookup and the
 * registration of templates.
 */
#include "scenes/parts/SandboxBotTemplate.h"

#include <cmath>

#include "engine/anim/Animator.h"
#include "engine/core/Errors.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/services/Assets.h"
#include "engine/services/bt/BehaviorTree.h"
#include "engine/services/paths/PathRequester.h"
#include "game/bots/PathMovement.h"
#include "game/bots/SandboxBot.h"
#include "game/bots/SandboxBotComposer.h"
#include "game/bots/tasks/BotTasks.h"
#include "game/combat/life/CombatCharacter.h"
#include "game/combat/views/HealthView.h"
#include "game/control/movement/BotMove.h"
#include "game/control/movement/Jump.h"
#include "game/control/movement/Move.h"
#include "game/control/movement/MovementAnimator.h"
#include "game/control/movement/Sprint.h"
#include "game/frame/composition/GameLayers.h"
#include "game/items/ItemTemplates.h"
#include "game/items/ItemsList.h"
#include "scenes/parts/BotBody.h"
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

// A new team needs a row here: without one it gets no template, and LookOf throws for it.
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

// Turns a missing id into an error that names it, so bad item data shows up when a bot is built
// and not in the middle of a fight. The result refers to an item reached through the list, so it
// is not a copy.
const IItem& Item(const ItemsList& items, const char* id) {
    const IItem* item = nullptr;
    if (!items.TryGetItemById(id, item))
        throw DataError(std::string("No item '") + id + "' for the Sandbox bots");
    return *item;
}

}  // namespace

std::string SandboxBotAssets::TreePath() {
    return AssetPath("bots/sandbox-bot.json");
}

std::unique_ptr<SandboxBotAssets> SandboxBotAssets::Load() {
    auto assets = std::make_unique<SandboxBotAssets>();
    // Comes before the tree is loaded, because the loader is handed this registry to resolve the
    // tasks the tree names.
    RegisterBotTasks(assets->registry);
    assets->tree = BehaviorTreeAsset::Load(TreePath(), assets->registry);
    assets->skins = SkinCatalogue::Load(SkinCatalogue::DefaultPath());
    return assets;
}

// The bot keeps pointers to the items and to the empty-hand item inside assets, so both must
// outlive it.
GameObject* BuildSandboxBot(Scene& scene, SandboxTeamType team, const ItemsList& items,
                            const SandboxBotAssets& assets) {
    const TeamLook& look = LookOf(team);
    // Looked up once, at building time, so the player's rig has to be in the scene already for the
    // head views to receive its camera.
    GameObject* camera = scene.Find("MainCamera");
    GameObject* rig = scene.CreateGameObject("SandboxBot");

    // Dressed as the player is, in skins of its own drawn when it is composed; its team shows in
    // the colour of its name and health bar.
    BotFigure figure = BuildBotFigure(scene, rig->transform(), assets.skins);
    GameObject* body = figure.body;
    Rigidbody* rigidbody = figure.rigidbody;
    rigidbody->SetMass(1);
    BoxCharacterParts& model = figure.model;
    Transform& handAnchor =
        BotNode(scene, *model.rightArm, "ThirdPersonHand", Vector3(0, -0.6f, 0.08f))->transform();
    // Half the height below the body's centre, at the soles. Path movement is given this point, so
    // paths are measured from the feet and not from the middle of the body.
    GameObject* feet = BotNode(scene, body->transform(), "JumpPoint", Vector3(0, -PlayerHeight * 0.5f, 0));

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
    BotArms arms = AddBotArms(*body, model, *animator, handAnchor,
                              BotInventory::Items{&assets.nothing, &Item(items, "sword_stone"),
                                                  &Item(items, "planks"), &Item(items, "pick_stone")});
    // Made before the combat character, which takes the health view from it. The view must outlive
    // that character.
    BotHeadViews head = AddBotHeadViews(scene, *body, look.color, camera);
    // No sounds are passed, so hits on a bot are silent.
    CombatCharacter* character =
        AddCharacterCombat(*rig, *body, *model.root, SandboxBotMaxHealth, head.health, nullptr);

    auto* requester = body->AddComponent<PathRequester>();
    auto* pathMovement = body->AddComponent<PathMovement>();
    pathMovement->Setup(feet, requester);
    // Spots around the bot to wander to; they travel with it.
    GameObject* wander =
        BotNode(scene, body->transform(), "_wanderPoints", Vector3(0, -PlayerHeight * 0.5f, 0));
    for (int i = 0; i < 8; ++i) {
        // Eight spots an eighth of a turn apart: i = 0 lies along x, i = 1 at 45 degrees, i = 2
        // along z. They are children of a node at foot height, so all lie level with the soles.
        float angle = static_cast<float>(i) * 3.14159265f / 4.0f;
        BotNode(scene, wander->transform(), "Spot",
                Vector3(std::cos(angle), 0, std::sin(angle)) * SandboxBotWanderRadius);
    }
    auto* tree = body->AddComponent<BehaviorTree>(assets.tree);

    // On the rig and not the body, because the body is switched off at death while the rig stays.
    auto* composer = rig->AddComponent<SandboxBotComposer>();
    SandboxBotComposer::Parts parts;
    parts.combatCharacter = character;
    parts.combatAnimator = arms.combatAnimator;
    parts.move = move;
    parts.jump = jump;
    parts.sprint = sprint;
    parts.pathMovement = pathMovement;
    parts.pathRequester = requester;
    parts.behaviorTree = tree;
    parts.teamType = team;
    parts.botInventory = arms.inventory;
    parts.hand = arms.hand;
    parts.nicknameView = head.nickname;
    parts.skinLists = figure.skinLists;
    // Called once all the parts are filled in; one added to the bundle later than this would not
    // reach the composer by this call.
    composer->Setup(parts);
    rig->AddComponent<SandboxBot>()->Setup(*composer, *character);
    return rig;
}

void RegisterSandboxBotTemplates(ItemTemplates& templates, const ItemsList& items,
                                 const SandboxBotAssets& assets) {
    for (const TeamLook& look : Looks) {
        SandboxTeamType team = look.team;
        // The team is copied into the lambda, but items and assets are captured by reference, so
        // both must live as long as the registered templates can be used.
        templates.Register(look.templateName, [team, &items, &assets](Scene& scene) {
            return BuildSandboxBot(scene, team, items, assets);
        });
    }
}

}  // namespace vg::scenes
