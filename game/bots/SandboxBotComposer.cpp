/*
 * Wires a spawned bot's components into one chain of control: movement parts, grid access,
 * inventory and attack go behind an input mimic, which both the path movement and the behaviour
 * tree's essentials are given. Setup must supply the parts and Initialize the grid and teams
 * before ComposeBot runs, and ComposeBot runs once. The composer owns the helpers it builds; they
 * refer to one another, so they live and go together.
 */
#include "game/bots/SandboxBotComposer.h"

#include "engine/core/Errors.h"
#include "engine/scene/EngineContext.h"
#include "engine/scene/Scene.h"
#include "engine/services/bt/BehaviorTree.h"
#include "engine/services/paths/PathRequester.h"
#include "game/blocks/BlocksCommunication.h"
#include "game/bots/BlockGridVoxels.h"
#include "game/bots/BotAttack.h"
#include "game/bots/BotBlocksGridInteraction.h"
#include "game/bots/BotEssensials.h"
#include "game/bots/BotInventory.h"
#include "game/bots/NicknameView.h"
#include "game/bots/PathMovement.h"
#include "game/bots/SandboxBotInputMimic.h"
#include "game/bots/SandboxBotMovementExecution.h"
#include "game/combat/views/CombatAnimator.h"
#include "game/combat/life/CombatCharacter.h"
#include "game/combat/teams/SandboxTeamList.h"
#include "game/control/movement/BotMove.h"
#include "game/control/movement/CharacterMovementAdapter.h"
#include "game/control/movement/Jump.h"
#include "game/control/movement/Move.h"
#include "game/control/movement/Sprint.h"
#include "game/items/Hand.h"
#include "game/skins/SkinDressing.h"

namespace vg {

SandboxBotComposer::SandboxBotComposer() = default;
// Defined here because the owned helper types are only declared in the header, and a unique_ptr
// needs the full type to delete its object.
SandboxBotComposer::~SandboxBotComposer() = default;

void SandboxBotComposer::Setup(Parts parts) {
    if (!parts.combatCharacter || !parts.combatAnimator || !parts.move || !parts.jump || !parts.sprint ||
        !parts.pathMovement || !parts.pathRequester || !parts.behaviorTree || !parts.botInventory ||
        !parts.hand)
        throw ArgumentException("A Sandbox bot composer needs every part of its bot");
    _parts = parts;
}

void SandboxBotComposer::Initialize(BlocksCommunication& blocksCommunication, ISandboxTeamList& teamList) {
    _blocksCommunication = &blocksCommunication;
    _teamList = &teamList;
}

void SandboxBotComposer::ComposeBot() {
    if (!_blocksCommunication || !_teamList)
        throw InvalidOperationException("Need initialize");
    if (_composed)
        throw InvalidOperationException("Already initialize");
    // Set before any wiring, so a failure part way through still bars a second attempt on
    // half-built parts.
    _composed = true;
    _gridInteraction = std::make_unique<BotBlocksGridInteraction>(*_parts.hand, *_blocksCommunication);
    _attack = std::make_unique<BotAttack>(*_parts.combatCharacter, *_parts.combatAnimator, *_parts.hand);
    _movementAdapter = std::make_unique<CharacterMovementAdapter>(*_parts.move, *_parts.jump, *_parts.sprint);
    // The mimic keeps references to the adapter, grid interaction and attack, so those three are
    // built first.
    _inputMimic = std::make_unique<SandboxBotInputMimic>(*_movementAdapter, *_gridInteraction,
                                                         *_parts.botInventory, *_attack);
    // The path finder walks the live grid the bot builds and breaks in.
    _voxels = std::make_unique<BlockGridVoxels>(_blocksCommunication->Grid());
    _parts.pathRequester->Setup(scene().Context().pathFinder, _voxels.get());
    _movementExecution = std::make_unique<SandboxBotMovementExecution>(*_inputMimic);
    _parts.pathMovement->Initialize(_movementExecution.get());
    // A team type that the list does not hold leaves the bot without a team and raises no error.
    ISandboxTeam* team = nullptr;
    if (_teamList->TryGetTeam(_parts.teamType, team))
        team->Add(*_parts.combatCharacter);
    // Inside this class the bare name means the variable's key string, so the type needs its vg::
    // prefix.
    auto essentials = std::make_shared<const vg::BotEssensials>(*_inputMimic, *_teamList);
    if (_parts.nicknameView)
        _parts.nicknameView->Render(_nickname);
    // A bot's look is its own for its life and is never stored.
    SkinDressing::ChooseRandomSkins(_parts.skinLists);
    // The essentials go in before the tree is enabled, so no task starts without them.
    _parts.behaviorTree->SetVariableValue<std::shared_ptr<const vg::BotEssensials>>(BotEssensials,
                                                                                    essentials);
    _parts.behaviorTree->EnableBehavior();
}

}  // namespace vg
