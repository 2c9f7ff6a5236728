/*
 * Wires one bot together in three steps that must run in this order: Setup takes the bot's own
 * components, Initialize stores the map's shared objects, and ComposeBot connects them and starts
 * the behaviour tree. Commands from the tree reach the bot through the input mimic, which sits
 * over movement, block placing, inventory and attack. Path movement reaches the same mimic through
 * the movement execution. The composer owns these helper objects, while the parts and map objects
 * are borrowed.
 */
#include "game/bots/BedWarsBotComposer.h"

#include "engine/core/Errors.h"
#include "engine/services/bt/BehaviorTree.h"
#include "game/bots/BedWarsBotInputMimic.h"
#include "game/bots/BedWarsBotMovementExecution.h"
#include "game/bots/BotAttack.h"
#include "game/bots/BotBlocksGridInteraction.h"
#include "game/bots/BotEssensials.h"
#include "game/bots/BotInventory.h"
#include "game/bots/BotMovement.h"
#include "game/bots/CollisionsDetector.h"
#include "game/bots/NicknameView.h"
#include "game/bots/PathMovement.h"
#include "game/bots/PredefinedPathObject.h"
#include "game/combat/views/CombatAnimator.h"
#include "game/combat/life/CombatCharacter.h"
#include "game/control/movement/BotMove.h"
#include "game/control/movement/MovementAnimator.h"
#include "game/items/Hand.h"
#include "game/skins/SkinDressing.h"

namespace vg {

namespace {

std::vector<Ref<GameObject>> Refs(const std::vector<GameObject*>& objects) {
    return std::vector<Ref<GameObject>>(objects.begin(), objects.end());
}

}  // namespace

// Constructor and destructor are defined here, where the helper classes are complete; the header
// only forward-declares them, and unique_ptr needs the full type to delete its object.
BedWarsBotComposer::BedWarsBotComposer() = default;
BedWarsBotComposer::~BedWarsBotComposer() = default;

void BedWarsBotComposer::Setup(Parts parts) {
    // Checked before the assignment, so a refused call leaves the earlier parts in place.
    if (!parts.nicknameView || !parts.combatCharacter || !parts.movementAnimator || !parts.combatAnimator ||
        !parts.movement || !parts.collisionsDetector || !parts.pathMovement || !parts.behaviorTree ||
        !parts.botInventory || !parts.hand)
        throw ArgumentException("A BedWars bot composer needs every part of its bot");
    _parts = parts;
}

void BedWarsBotComposer::Initialize(std::string nickname, BlocksCommunication& blocksCommunication,
                                    std::vector<PredefinedPathObject*> predefinedPathObjects,
                                    GameObject* teamIsland, GameObject* middleIsland,
                                    std::vector<GameObject*> teamIslands,
                                    std::vector<GameObject*> sideIslands,
                                    std::vector<Transform*> middleIslandPoints, const ITeamList& teamList) {
    _nickname = std::move(nickname);
    _blocksCommunication = &blocksCommunication;
    _predefinedPathObjects = std::move(predefinedPathObjects);
    _teamIsland = Ref<GameObject>(teamIsland);
    _middleIsland = Ref<GameObject>(middleIsland);
    _teamIslands = std::move(teamIslands);
    _sideIslands = std::move(sideIslands);
    _middleIslandPoints = std::move(middleIslandPoints);
    _teamList = &teamList;
}

void BedWarsBotComposer::ComposeBot() {
    // Both pointers stay null until Initialize has run, so they double as the sign that it did.
    if (!_blocksCommunication || !_teamList)
        throw InvalidOperationException("Need initialize");
    if (_composed)
        throw InvalidOperationException("Already initialize");
    // Set before the wiring begins, so a composition that throws halfway cannot be started a
    // second time over half-built helpers.
    _composed = true;
    _parts.movement->Initialize(_parts.movementAnimator);
    // Each helper takes references to those built before it, so the order is fixed: grid
    // interaction and attack, then the mimic, then the movement execution. The header declares
    // them in the same order, so they are destroyed in reverse and none outlives what it refers
    // to.
    _gridInteraction = std::make_unique<BotBlocksGridInteraction>(*_parts.hand, *_blocksCommunication);
    _attack = std::make_unique<BotAttack>(*_parts.combatCharacter, *_parts.combatAnimator, *_parts.hand);
    _inputMimic = std::make_unique<BedWarsBotInputMimic>(*_parts.movement, *_gridInteraction,
                                                         *_parts.botInventory, *_attack);
    _movementExecution =
        std::make_unique<BedWarsBotMovementExecution>(*_inputMimic, *_parts.collisionsDetector);
    // Path movement gets a plain pointer; ownership stays with the composer.
    _parts.pathMovement->Initialize(_movementExecution.get());
    std::vector<Ref<GameObject>> enemyIslands;
    // Islands are compared by address. With islands A, B, C and D and the bot's own being B, the
    // enemies are A, C and D.
    for (GameObject* island : _teamIslands)
        if (island != _teamIsland.Get())
            enemyIslands.emplace_back(island);
    _parts.nicknameView->Render(_nickname);
    // A bot's look is its own for its life and is never stored.
    SkinDressing::ChooseRandomSkins(_parts.skinLists);
    // The vg:: prefix is needed because the class constant BotEssensials, a variable name, hides
    // the type of the same name here.
    auto essentials = std::make_shared<const vg::BotEssensials>(*_inputMimic, *_teamList);

    BehaviorTree& tree = *_parts.behaviorTree;
    tree.SetVariableValue(
        PredefinedPathsVariable,
        std::vector<Ref<PredefinedPathObject>>(_predefinedPathObjects.begin(), _predefinedPathObjects.end()));
    tree.SetVariableValue(TeamIslandVariable, _teamIsland);
    // The bot starts out on its own island, so the current island begins equal to the team island.
    tree.SetVariableValue(CurrentIslandVariable, _teamIsland);
    tree.SetVariableValue(MiddleIslandVariable, _middleIsland);
    tree.SetVariableValue(EnemyTeamIslandsVariable, enemyIslands);
    tree.SetVariableValue(SideIslandsVariable, Refs(_sideIslands));
    tree.SetVariableValue(MiddleIslandPoints,
                          std::vector<TransformRef>(_middleIslandPoints.begin(), _middleIslandPoints.end()));
    tree.SetVariableValue<std::shared_ptr<const vg::BotEssensials>>(BotEssensials, essentials);
    // Comes last, so that the tree finds its variables set and the controls wired from its first
    // run.
    tree.EnableBehavior();
}

}  // namespace vg
