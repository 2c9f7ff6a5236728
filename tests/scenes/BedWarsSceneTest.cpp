// The BedWars scene as a player meets it: the map and its teams, the death countdown, the settings
// pause, and the end of the match when one team is left.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/Log.h"
#include "engine/time/Time.h"
#include "engine/ui/Text.h"
#include "game/bedwars/LosePanel.h"
#include "game/blocks/BlockGrid.h"
#include "game/blocks/BlockInputRouter.h"
#include "game/bots/BedWarsBot.h"
#include "game/control/movement/BedWarsMovementRouter.h"
#include "game/items/generators/ResourceGenerator.h"
#include "game/items/shop/ShopTrigger.h"
#include "game/services/analytics/MetricaSource.h"
#include "tests/support/AnalyticsLines.h"
#include "tests/support/BedWarsPlay.h"

namespace vg {
namespace {

using test::BedWarsPlay;

// The count on the death panel.
std::string DeathCount(BedWarsPlay& play) {
    // Only direct children of the panel are searched, and the first one named Count supplies the
    // text.
    for (Transform* child : play.Widget("DeathPanel").transform().Children())
        if (child->gameObject().Name() == "Count")
            return child->gameObject().GetComponent<Text>()->GetText();
    // An empty string equals none of the expected counts, and std::stof throws on it, so a missing
    // label fails the tests that read it.
    return "";
}

bool DeathShown(BedWarsPlay& play) {
    return play.Shown("DeathPanel");
}

TEST(BedWarsSceneTest, FourTeamsOnIslandsApartEachWithItsBedSpawnShopAndGenerators) {
    BedWarsPlay play;
    BedWarsRoot& root = play.Root();
    std::vector<BedWarsTeam*> teams = play.TeamsInOrder();
    // Fatal, because the code below indexes the list by team number.
    ASSERT_EQ(teams.size(), 4u);
    // The player alone in team 0, one bot in each other team, entered in bot order.
    ASSERT_EQ(root.BotIslands().size(), 3u);
    for (size_t i = 0; i < teams.size(); ++i) {
        EXPECT_TRUE(teams[i]->HasBed()) << i;
        EXPECT_EQ(teams[i]->Characters(), 1) << i;
        Vector3 bed = teams[i]->Bed()->transform().Position();
        // The half offsets probe the middle of a cell, away from its borders. The bed fills two
        // cells, the second one further along z.
        EXPECT_TRUE(root.GetBlocksCommunication()->HasBlockIn(bed + Vector3(0.5f, 0.5f, 0.5f))) << i;
        EXPECT_TRUE(root.GetBlocksCommunication()->HasBlockIn(bed + Vector3(0.5f, 0.5f, 1.5f))) << i;
        // BotIslands has no entry for the player's team, so team i pairs with entry i - 1: team 1
        // with entry 0, team 3 with entry 2.
        if (i > 0) {
            EXPECT_EQ(static_cast<ICombatCharacter*>(&root.BotIslands()[i - 1].first->CombatCharacter()),
                      teams[i]->Members()[0]);
            EXPECT_EQ(root.BotIslands()[i - 1].second, &teams[i]->gameObject());
        }
        // Every member starts at its team's spawn point.
        Vector3 at = dynamic_cast<CombatCharacter*>(teams[i]->Members()[0])->Root()->transform().Position();
        EXPECT_LT((at - teams[i]->SpawnPoint()->Position()).Magnitude(), 0.3f) << i;
        // Comparing only with earlier teams visits each pair once, six pairs for four teams.
        for (size_t j = 0; j < i; ++j)
            EXPECT_FALSE(teams[i]->FriendlyTeam(*teams[j]));
    }
    ITeam* playerTeam = nullptr;
    ASSERT_TRUE(play.Teams().TryFindCharacterTeam(play.Player(), playerTeam));
    EXPECT_EQ(playerTeam, teams[0]);
    EXPECT_EQ(play.GetScene().FindObjectsOfType<ShopTrigger>().size(), 4u);

    // Between the player's island and the next no block lies over the void: crossing takes bridging.
    BlocksCommunication& blocks = *root.GetBlocksCommunication();
    // The walk goes in steps of one cell along x, at the z of the player's spawn. It needs team 1
    // to lie at a greater x: otherwise the loop never runs and longest stays 0, which fails the
    // check.
    Vector3 from = teams[0]->SpawnPoint()->Position(), to = teams[1]->SpawnPoint()->Position();
    int gap = 0, longest = 0;
    for (float x = from.x; x < to.x; x += 1) {
        bool ground = blocks.HasBlockIn(Vector3(x, 0.5f, from.z));
        // A filled cell resets the run, so ground, void, void, ground, void gives a longest gap of
        // 2.
        gap = ground ? 0 : gap + 1;
        longest = std::max(longest, gap);
    }
    EXPECT_GE(longest, 10);

    // The generators drop their resources at home.
    play.Seconds(3);
    int iron = 0;
    // The sum takes in every generator found, whatever it makes, so the 8 is a lower bound for all
    // of them together.
    for (ResourceGenerator* generator : play.GetScene().FindObjectsOfType<ResourceGenerator>())
        iron += generator->ItemsInWorld();
    EXPECT_GE(iron, 8);
}

TEST(BedWarsSceneTest, TheDeathPanelCountsDownWithOneDecimalAndPausesWithTheSettings) {
    BedWarsPlay play;
    CombatCharacter& player = play.Player();
    EXPECT_FALSE(DeathShown(play));
    player.Hit(1000, Vector3(0, 0, 0));
    play.engine.RunFrame();
    ASSERT_TRUE(DeathShown(play));
    // One frame of the countdown has already passed; the rounding to one decimal still shows the
    // full 1.5.
    EXPECT_EQ(DeathCount(play), "1.5");
    play.Seconds(0.5f);
    EXPECT_EQ(DeathCount(play), "1.0");

    // The settings stop the game and the countdown; closing them resumes both.
    play.Interface().OnSettingButtonClick();
    // Longer than the 1.0 s left on the count, so a countdown that ignored the pause would have
    // revived the player by now.
    play.Seconds(2);
    EXPECT_EQ(DeathCount(play), "1.0");
    EXPECT_FALSE(player.Alive());
    play.Click("Resume");
    EXPECT_FLOAT_EQ(play.engine.Context().time->TimeScale(), 1.0f);
    // Until gives a negative value when time runs out. With 1.0 s left, the limit of 1.2 s leaves
    // a small margin.
    EXPECT_TRUE(play.Until([&] { return player.Alive(); }, 1.2f) >= 0);
    // One more frame lets the panel react to the revival.
    play.engine.RunFrame();
    EXPECT_FALSE(DeathShown(play)) << "hidden once the player is back";
    Vector3 at = player.Root()->transform().Position();
    EXPECT_LT((at - play.TeamsInOrder()[0]->SpawnPoint()->Position()).Magnitude(), 0.3f);
}

TEST(BedWarsSceneTest, WithoutItsBedThePlayerStaysDownAndTheCountRunsBelowZero) {
    BedWarsPlay play;
    // The bed has to go before the hit, so that the death finds the team without one.
    play.BreakBed(*play.TeamsInOrder()[0]);
    play.Player().Hit(1000, Vector3(0, 0, 0));
    play.Seconds(1.5f);
    // At sixty frames a second, seven frames are about 0.12 s, so the count stands near -0.12 and
    // reads -0.1.
    play.engine.RunFrames(7);
    EXPECT_EQ(DeathCount(play), "-0.1");
    play.Seconds(3);
    EXPECT_TRUE(DeathShown(play));
    EXPECT_FALSE(play.Player().Alive());
    // Three seconds on from about -0.12 the count is near -3.1, just past the bound.
    EXPECT_LT(std::stof(DeathCount(play)), -3.0f);
    EXPECT_FALSE(play.Teams().GameOver()) << "three bot teams play on";
}

TEST(BedWarsSceneTest, ABotKilledWhileItsBedStandsIsBackAtItsSpawnAfterTheDelay) {
    BedWarsPlay play;
    BedWarsTeam& blue = *play.TeamsInOrder()[1];
    CombatCharacter& bot = play.Member(1);
    bot.Hit(1000, Vector3(0, 0, 0));
    // Together with the 0.2 s limit below, this brackets the respawn between 1.4 and 1.6 s after
    // the hit.
    play.Seconds(1.4f);
    EXPECT_FALSE(bot.Alive());
    // Revived at its spawn point; its tree has it on its way again at once.
    ASSERT_GE(play.Until([&] { return bot.Alive(); }, 0.2f), 0);
    EXPECT_LT((bot.Root()->transform().Position() - blue.SpawnPoint()->Position()).Magnitude(), 0.3f);
}

TEST(BedWarsSceneTest, TheLastTeamStandingWinsOnceWithTheWinPanelAndThirtyPoints) {
    BedWarsPlay play;
    // Capturing starts before the first kill, so the score line cannot be missed whenever the
    // match ends.
    LogCapture log;
    std::vector<BedWarsTeam*> teams = play.TeamsInOrder();
    for (int i = 1; i <= 3; ++i) {
        play.BreakBed(*teams[static_cast<size_t>(i)]);
        EXPECT_FALSE(teams[static_cast<size_t>(i)]->HasBed());
        // Here the bed is gone but its bot still lives. On the third pass two teams are already
        // out, which shows that breaking the last bed does not win the match by itself.
        EXPECT_FALSE(play.Teams().PlayerWin());
        play.Member(i).Hit(1000, Vector3(0, 0, 0));
        // Longer than the respawn delay of about 1.5 s, so a bot still down afterwards is down for
        // good.
        play.Seconds(2);
        EXPECT_FALSE(play.Member(i).Alive()) << "no bed: no respawn";
    }
    EXPECT_TRUE(play.Teams().GameOver());
    EXPECT_TRUE(play.Teams().PlayerWin());
    EXPECT_TRUE(play.Shown("WinPanel"));
    EXPECT_TRUE(play.Root().WinReported());
    // The extra time gives a repeated score report the chance to show up in the log before the
    // reports are counted.
    play.Seconds(2);
    // The player can no longer walk, fight or build.
    EXPECT_FALSE(play.Root().MovementRouter()->Enabled());
    EXPECT_FALSE(play.Root().BlockRouter()->Active());
    int reports = 0;
    for (const LogEntry& entry : log.Entries())
        reports += entry.message == "Score reported: 30";
    EXPECT_EQ(reports, 1);
    // The win panel's buttons are the match's win for analytics.
    Button* newGame = play.FindButton("NewGame");
    ASSERT_NE(newGame, nullptr);
    auto* source = play.GetScene().FindObjectOfType<MetricaSource>();
    ASSERT_NE(source, nullptr);
    EXPECT_TRUE(source->Initialized());
    newGame->OnClick().Invoke();
    // The whole list is compared, so a second event or a different one fails as well.
    EXPECT_EQ(test::EventNamesOf(play.Analytics(), "mobile"), std::vector<std::string>{"LevelWinBedWars"});
}

TEST(BedWarsSceneTest, OneBotTeamLeftAfterThePlayersTeamIsOutIsALossWithoutAWin) {
    BedWarsPlay play;
    LogCapture log;
    std::vector<BedWarsTeam*> teams = play.TeamsInOrder();
    // Team 1 is left out and becomes the survivor. Index 0 is the player's own team, so its loss
    // has to end the match as a defeat.
    for (int i : {0, 2, 3}) {
        play.BreakBed(*teams[static_cast<size_t>(i)]);
        play.Member(i).Hit(1000, Vector3(0, 0, 0));
    }
    play.Seconds(2);
    EXPECT_TRUE(play.Teams().GameOver());
    EXPECT_TRUE(play.Teams().PlayerLose());
    EXPECT_FALSE(play.Teams().PlayerWin());
    EXPECT_FALSE(play.Shown("WinPanel"));
    EXPECT_FALSE(play.Root().WinReported());
    EXPECT_FALSE(log.Contains("Score reported: 30"));
    // Without a bed the player is not revived, so the death panel stays up after the match is
    // over.
    EXPECT_TRUE(DeathShown(play));
}

}  // namespace
}  // namespace vg
