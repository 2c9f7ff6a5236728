// Turns a spawned Sandbox bot's components into a working bot: its controls over the player's
// movement parts, its place in its team, its tree's "_botEssensials", and the tree started.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "game/bots/IBotComposer.h"
#include "game/combat/teams/SandboxTeam.h"

namespace vg {

class BlocksCommunication;
class ISandboxTeamList;
class CombatCharacter;
class CombatAnimator;
class BotMove;
class Jump;
class Sprint;
class PathMovement;
class PathRequester;
class BehaviorTree;
class BotInventory;
class Hand;
class NicknameView;
class BotEssensials;
class BotBlocksGridInteraction;
class BotAttack;
class CharacterMovementAdapter;
class SandboxBotInputMimic;
class SandboxBotMovementExecution;
class BlockGridVoxels;
class SkinList;

class SandboxBotComposer final : public Behaviour, public IBotComposer {
public:
    static constexpr const char* BotEssensials = "_botEssensials";

    struct Parts {
        CombatCharacter* combatCharacter = nullptr;
        CombatAnimator* combatAnimator = nullptr;
        BotMove* move = nullptr;
        Jump* jump = nullptr;
        Sprint* sprint = nullptr;
        PathMovement* pathMovement = nullptr;
        // The path movement's requester, pointed at the scene's grid when composed.
        PathRequester* pathRequester = nullptr;
        BehaviorTree* behaviorTree = nullptr;
        SandboxTeamType teamType = SandboxTeamType::Neutral;
        BotInventory* botInventory = nullptr;
        Hand* hand = nullptr;
        // Optional: the name over the bot's head.
        NicknameView* nicknameView = nullptr;
        // The lists on the bot's own model; each draws a random skin when the bot is composed.
        std::vector<SkinList*> skinLists;
    };
    SandboxBotComposer();
    ~SandboxBotComposer() override;

    // Scene data; every part but the nickname view and the skin lists must be given.
    void Setup(Parts parts);
    // Both borrowed from the mode, which outlives its bots.
    void Initialize(BlocksCommunication& blocksCommunication, ISandboxTeamList& teamList);
    void SetNickname(std::string nickname) { _nickname = std::move(nickname); }

    void ComposeBot() override;

    SandboxTeamType TeamType() const { return _parts.teamType; }
    const std::string& Nickname() const { return _nickname; }

private:
    Parts _parts;
    BlocksCommunication* _blocksCommunication = nullptr;
    ISandboxTeamList* _teamList = nullptr;
    std::string _nickname;
    bool _composed = false;
    std::unique_ptr<BotBlocksGridInteraction> _gridInteraction;
    std::unique_ptr<BotAttack> _attack;
    std::unique_ptr<CharacterMovementAdapter> _movementAdapter;
    std::unique_ptr<SandboxBotInputMimic> _inputMimic;
    std::unique_ptr<SandboxBotMovementExecution> _movementExecution;
    std::unique_ptr<BlockGridVoxels> _voxels;
};

}  // namespace vg
