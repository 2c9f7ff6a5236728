/*
 * Supplies each BedWars bot composer with what differs per bot, its island and nickname, and with
 * the map data common to them. The constructor keeps its own copy of the name list, and
 * InitializeBotComposer uses that copy up as it goes from bot to bot.
 */
#include "game/bots/BedWarsBotComposition.h"

#include "game/bots/BedWarsBot.h"
#include "game/bots/BotNicknamesList.h"

namespace vg {

BedWarsBotComposition::BedWarsBotComposition(BotIslands botIslands, const std::vector<std::string>& nicknames,
                                             BlocksCommunication& blocksCommunication,
                                             std::vector<PredefinedPathObject*> predefinedPathObjects,
                                             GameObject* middleIsland, std::vector<GameObject*> teamIslands,
                                             std::vector<GameObject*> sideIslands,
                                             std::vector<Transform*> middleIslandPoints,
                                             const ITeamList& teamList, Random& random)
    : _botIslands(std::move(botIslands)),
      _nicknames(nicknames),
      _blocksCommunication(blocksCommunication),
      _predefinedPathObjects(std::move(predefinedPathObjects)),
      _middleIsland(middleIsland),
      _teamIslands(std::move(teamIslands)),
      _sideIslands(std::move(sideIslands)),
      _middleIslandPoints(std::move(middleIslandPoints)),
      _teamList(teamList),
      _random(random) {}

void BedWarsBotComposition::InitializeBotComposer(BedWarsBotComposer& composer) {
    GameObject* teamIsland = nullptr;
    // The composer is matched by address and the first matching pair wins. Pairs with a null bot
    // are skipped, and a composer found in no pair gets a null island.
    for (const auto& [bot, island] : _botIslands) {
        if (bot && &bot->BotComposer() == &composer) {
            teamIsland = island;
            break;
        }
    }
    std::string nickname = BotNicknamesList::Draw(_nicknames, _random);
    // The lists are passed as copies, not moved, because the next bot needs them too; only the
    // nickname belongs to this bot alone.
    composer.Initialize(std::move(nickname), _blocksCommunication, _predefinedPathObjects, teamIsland,
                        _middleIsland, _teamIslands, _sideIslands, _middleIslandPoints, _teamList);
}

}  // namespace vg
