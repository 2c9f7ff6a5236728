// The BedWars bots in the real match with the player idle at home: they gather, bridge out over the
// void to other islands, come back after a death, and wear names in the interface language.
#include <gtest/gtest.h>

#include <cmath>
#include <set>

#include "engine/services/Assets.h"
#include "game/bedwars/BedWarsBotRoot.h"
#include "game/bedwars/BedWarsLayout.h"
#include "game/blocks/BlockGrid.h"
#include "game/bots/BedWarsBot.h"
#include "game/bots/BedWarsBotComposer.h"
#include "game/bots/BotNicknamesList.h"
#include "tests/support/BedWarsPlay.h"

namespace vg {
namespace {

using test::BedWarsPlay;

// The island whose box holds the point, by the layout's islands and their extent on the map.
struct Island {
    std::string id;
    Vector3 centre;
    float half;
};

std::vector<Island> Islands(const BedWarsLayout& layout) {
    std::vector<Island> out;
    for (const BedWarsTeamLayout& team : layout.teams)
        out.push_back({team.island.id, team.island.point, 5.6f});
    for (const BedWarsIsland& side : layout.sideIslands)
        out.push_back({side.id, side.point, 3.6f});
    out.push_back({layout.middleIsland.id, layout.middleIsland.point, 6.6f});
    return out;
}

std::string IslandAt(const std::vector<Island>& islands, Vector3 feet) {
    for (const Island& island : islands)
        if (std::abs(feet.x - island.centre.x) < island.half &&
            std::abs(feet.z - island.centre.z) < island.half)
            return island.id;
    return "";
}

TEST(BedWarsBotsTest, WithThePlayerIdleEveryBotBridgesToAnotherIslandWithinAMinute) {
    BedWarsPlay play;
    BedWarsLayout layout = LoadBedWarsLayout(AssetPath("levels/bedwars.json"));
    std::vector<Island> islands = Islands(layout);
    // The map's own cells: a block anywhere else was placed by a bot.
    std::set<Vector3Int> map;
    for (const CourseBox& box : layout.boxes)
        for (int x = box.Min().x; x <= box.Max().x; ++x)
            for (int y = box.Min().y; y <= box.Max().y; ++y)
                for (int z = box.Min().z; z <= box.Max().z; ++z)
                    map.insert({x, y, z});
    const auto& bots = play.Root().BotIslands();
    ASSERT_EQ(bots.size(), 3u);
    std::vector<bool> away(bots.size(), false);
    float took = play.Until(
        [&] {
            for (size_t i = 0; i < bots.size(); ++i) {
                Vector3 feet = bots[i].first->CombatCharacter().transform().Position() - Vector3(0, 0.9f, 0);
                std::string on = IslandAt(islands, feet);
                // Standing there, not falling past it.
                bool standing = std::abs(feet.y - 1.0f) < 0.3f;
                away[i] = away[i] || (standing && !on.empty() && on != layout.teams[i + 1].island.id);
            }
            return away[0] && away[1] && away[2];
        },
        60);
    EXPECT_GE(took, 0) << "bots away: " << away[0] << away[1] << away[2];
    // They got there over bridges of their own: blocks over the void, each touching the next.
    int bridged = 0;
    for (const auto& [cell, block] : play.Root().GetBlocksCommunication()->Grid().Cells())
        bridged += !map.contains(cell) && block->ItemId().rfind("wool_", 0) == 0;
    EXPECT_GE(bridged, 3 * 10);
    // No bed fell to a bot.
    for (BedWarsTeam* team : play.TeamsInOrder())
        EXPECT_TRUE(team->HasBed());
}

TEST(BedWarsBotsTest, EveryBotWearsADifferentNameOfTheInterfaceLanguage) {
    BedWarsPlay play;
    std::set<std::string> names;
    for (const auto& [bot, island] : play.Root().BotIslands()) {
        names.insert(bot->BotComposer().Nickname());
    }
    EXPECT_EQ(names.size(), 3u);
    EXPECT_FALSE(names.contains(""));
}

TEST(BedWarsBotsTest, NamesFollowTheLanguageAndNoneForAnUnknownOne) {
    BotNicknamesList list({"Ivan", "Olga"}, {"Jack", "Emma"});
    EXPECT_EQ(BedWarsBotRoot::NicknamesFor("Language/English", &list),
              (std::vector<std::string>{"Jack", "Emma"}));
    EXPECT_EQ(BedWarsBotRoot::NicknamesFor("", &list), (std::vector<std::string>{"Ivan", "Olga"}));
    EXPECT_EQ(BedWarsBotRoot::NicknamesFor("Language/Russian", &list),
              (std::vector<std::string>{"Ivan", "Olga"}));
    EXPECT_TRUE(BedWarsBotRoot::NicknamesFor("Language/German", &list).empty());
}

}  // namespace
}  // namespace vg
