// The scripted BedWars match kept in docs/: played with keyboard controls headless against the
// three bots on their own tree, it collects iron and gold, buys wool, a pick and a sword, bridges
// to each bot island, breaks the three beds and beats the bots, and the win panel shows with 30
// points reported once; replayed, the same.
#include <gtest/gtest.h>

#include <fstream>
#include <memory>

#include "engine/core/Log.h"
#include "engine/input/InputScript.h"
#include "engine/services/Assets.h"
#include "game/blocks/BlockGrid.h"
#include "tests/scenes/BedWarsAutopilot.h"
#include "tests/support/BedWarsPlay.h"

namespace vg {
namespace {

using test::BedWarsAutopilot;
using test::BedWarsPlay;

constexpr float MatchLimit = 900;

std::string ScriptPath() {
    return AssetsDir() + "/../docs/bedwars-match.txt";
}

struct Result {
    float winAt = -1;
    int reports = 0;
    bool winPanel = false;
    Vector3 playerAt;
    int blocks = 0;
    // Blocks the bots bridged with: they played, not stood.
    int botBlocks = 0;
    int botBedsStanding = 0;
};

// The match is seeded and headless, so the bots answer the script the same way on every replay; a
// change to their tree or to the map calls for a new recording.
Result Replay() {
    BedWarsPlay play(false, true);
    LogCapture log;
    // Timed from the engine's start, as the game itself plays it with --input-script.
    InputScript script = InputScript::Load(ScriptPath());
    play.In().AddFeed(&script);
    Result result;
    result.winAt = play.Until([&] { return play.Teams().PlayerWin(); }, MatchLimit);
    play.Seconds(1);
    play.In().RemoveFeed(&script);
    for (const LogEntry& entry : log.Entries())
        result.reports += entry.message == "Score reported: 30";
    result.winPanel = play.Shown("WinPanel");
    result.playerAt = play.Player().Root()->transform().Position();
    result.blocks = static_cast<int>(play.Root().GetBlocksCommunication()->Grid().Cells().size());
    for (const auto& [cell, block] : play.Root().GetBlocksCommunication()->Grid().Cells())
        result.botBlocks += block->ItemId().rfind("wool_", 0) == 0 && block->ItemId() != "wool_red";
    for (size_t i = 1; i < play.TeamsInOrder().size(); ++i)
        result.botBedsStanding += play.TeamsInOrder()[i]->HasBed();
    return result;
}

// The bots play on their own tree: they bridge, come for the player and fight back, and the match
// is won only by coming back after every death until the three beds are broken and the bots are out.
TEST(BedWarsMatchTest, TheScriptedMatchIsWonWithThirtyPointsOnceAndReplaysTheSame) {
    Result first = Replay();
    ASSERT_GE(first.winAt, 0) << "the match was not won within " << MatchLimit << " s";
    EXPECT_TRUE(first.winPanel);
    EXPECT_EQ(first.reports, 1);
    EXPECT_EQ(first.botBedsStanding, 0);
    EXPECT_GE(first.botBlocks, 30) << "the bots bridged on their own";
    Result second = Replay();
    EXPECT_FLOAT_EQ(second.winAt, first.winAt);
    EXPECT_EQ(second.reports, 1);
    EXPECT_EQ(second.playerAt, first.playerAt);
    EXPECT_EQ(second.blocks, first.blocks);
}

// Makes the script again after the map, the controls or the bots' tree changed (VG_PILOT_TRACE=1
// prints the autopilot's view once a second; VG_PILOT_IRON=N has it collect N iron before shopping
// instead of 42, a later start for when a run keeps meeting the bots at their worst):
//   vg_tests --gtest_also_run_disabled_tests --gtest_filter='*RecordTheMatchScript*'
TEST(BedWarsMatchTest, DISABLED_RecordTheMatchScript) {
    BedWarsPlay play(false, true);
    BedWarsAutopilot pilot(play);
    play.In().AddFeed(&pilot);
    float took = play.Until([&] { return pilot.Done(); }, MatchLimit);
    play.In().RemoveFeed(&pilot);
    // Kept either way: a script that got stuck shows where.
    std::ofstream(took >= 0 ? ScriptPath() : ScriptPath() + ".stuck") << pilot.Script();
    ASSERT_GE(took, 0) << "stuck at: " << pilot.CurrentStep();
}

}  // namespace
}  // namespace vg
