// Composes the BedWars bots: each gets its team's island, a name drawn from the list (no name
// twice; the empty string once the list has run out) and the islands and routes of the map.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "game/bots/BedWarsBotComposer.h"
#include "game/bots/BotComposition.h"

namespace vg {

class BedWarsBot;
class Random;

class BedWarsBotComposition final : public BotComposition<BedWarsBotComposer> {
public:
    // Each bot with its team's island, in the order given.
    using BotIslands = std::vector<std::pair<BedWarsBot*, GameObject*>>;

    // All borrowed from the BedWars scene, which outlives the composition; names are copied.
    BedWarsBotComposition(BotIslands botIslands, const std::vector<std::string>& nicknames,
                          BlocksCommunication& blocksCommunication,
                          std::vector<PredefinedPathObject*> predefinedPathObjects, GameObject* middleIsland,
                          std::vector<GameObject*> teamIslands, std::vector<GameObject*> sideIslands,
                          std::vector<Transform*> middleIslandPoints, const ITeamList& teamList,
                          Random& random);

    const std::vector<std::string>& NicknamesLeft() const { return _nicknames; }

protected:
    void InitializeBotComposer(BedWarsBotComposer& composer) override;

private:
    BotIslands _botIslands;
    std::vector<std::string> _nicknames;
    BlocksCommunication& _blocksCommunication;
    std::vector<PredefinedPathObject*> _predefinedPathObjects;
    GameObject* _middleIsland;
    std::vector<GameObject*> _teamIslands;
    std::vector<GameObject*> _sideIslands;
    std::vector<Transform*> _middleIslandPoints;
    const ITeamList& _teamList;
    Random& _random;
};

}  // namespace vg
