// Turns a BedWars bot's components into a working bot: its controls over its rigid-body movement,
// its bridging walk, its name, and the tree variables of its islands and routes, then starts the
// tree. Composed once, when the BedWars bots are.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Object.h"
#include "game/bots/IBotComposer.h"

namespace vg {

class BlocksCommunication;
class ITeamList;
class CombatCharacter;
class CombatAnimator;
class MovementAnimator;
class BotMovement;
class CollisionsDetector;
class PathMovement;
class BehaviorTree;
class BotInventory;
class Hand;
class NicknameView;
class PredefinedPathObject;
class BotBlocksGridInteraction;
class BotAttack;
class BedWarsBotInputMimic;
class BedWarsBotMovementExecution;
class SkinList;

class BedWarsBotComposer final : public Behaviour, public IBotComposer {
public:
    static constexpr const char* PredefinedPathsVariable = "_predefinedPathList";
    static constexpr const char* TeamIslandVariable = "_teamIsland";
    static constexpr const char* CurrentIslandVariable = "_currentIsland";
    static constexpr const char* MiddleIslandVariable = "_middleIsland";
    static constexpr const char* EnemyTeamIslandsVariable = "_enemyTeamIslandList";
    static constexpr const char* SideIslandsVariable = "_sideIslandList";
    static constexpr const char* MiddleIslandPoints = "_middleIslandPointList";
    static constexpr const char* BotEssensials = "_botEssensials";

    struct Parts {
        NicknameView* nicknameView = nullptr;
        // The lists on the bot's own model; each draws a random skin when the bot is composed.
        std::vector<SkinList*> skinLists;
        CombatCharacter* combatCharacter = nullptr;
        // Told the bot's speed and ground contact by its movement.
        MovementAnimator* movementAnimator = nullptr;
        CombatAnimator* combatAnimator = nullptr;
        BotMovement* movement = nullptr;
        CollisionsDetector* collisionsDetector = nullptr;
        PathMovement* pathMovement = nullptr;
        BehaviorTree* behaviorTree = nullptr;
        BotInventory* botInventory = nullptr;
        Hand* hand = nullptr;
    };
    BedWarsBotComposer();
    ~BedWarsBotComposer() override;

    // Scene data; every part but the skin lists must be given.
    void Setup(Parts parts);
    // The mode's shared objects; borrowed, they outlive the bot. The team list is the BedWars
    // one (it tells friend from foe).
    void Initialize(std::string nickname, BlocksCommunication& blocksCommunication,
                    std::vector<PredefinedPathObject*> predefinedPathObjects, GameObject* teamIsland,
                    GameObject* middleIsland, std::vector<GameObject*> teamIslands,
                    std::vector<GameObject*> sideIslands, std::vector<Transform*> middleIslandPoints,
                    const ITeamList& teamList);

    void ComposeBot() override;

    const std::string& Nickname() const { return _nickname; }

private:
    Parts _parts;
    std::string _nickname;
    BlocksCommunication* _blocksCommunication = nullptr;
    std::vector<PredefinedPathObject*> _predefinedPathObjects;
    Ref<GameObject> _teamIsland;
    Ref<GameObject> _middleIsland;
    std::vector<GameObject*> _teamIslands;
    std::vector<GameObject*> _sideIslands;
    std::vector<Transform*> _middleIslandPoints;
    const ITeamList* _teamList = nullptr;
    bool _composed = false;
    std::unique_ptr<BotBlocksGridInteraction> _gridInteraction;
    std::unique_ptr<BotAttack> _attack;
    std::unique_ptr<BedWarsBotInputMimic> _inputMimic;
    std::unique_ptr<BedWarsBotMovementExecution> _movementExecution;
};

}  // namespace vg
