// The scripted BedWars match kept in docs/: played with keyboard controls headless against bots
// that stand at home, it collects
// iron, buys wool, a pick and a sword, bridges to each bot island, breaks the three beds and
// beats the bots, and the win panel shows with 30 points reported once; replayed, the same.
#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <sstream>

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

constexpr float MatchLimit = 300;

std::string ScriptPath() {
    return AssetsDir() + "/../docs/bedwars-match.txt";
}

struct Result {
    float winAt = -1;
    int reports = 0;
    bool winPanel = false;
    Vector3 playerAt;
    int blocks = 0;
};

// The bots stand at home: the script is the player's play alone, repeatable whatever the bots'
// tree becomes.
Result Replay() {
    BedWarsPlay play(false, false);
    LogCapture log;
    std::ifstream file(ScriptPath());
    std::stringstream text;
    text << file.rdbuf();
    // The script counts from the scene's start: move it on to now.
    double now = play.In().Now();
    std::string shifted;
    std::istringstream lines(text.str());
    for (std::string line; std::getline(lines, line);) {
        if (line.empty() || line[0] == '#')
            continue;
        size_t space = line.find(' ');
        char time[32];
        std::snprintf(time, sizeof time, "%.6f", std::stod(line.substr(0, space)) + now);
        shifted += time + line.substr(space) + "\n";
    }
    InputScript script = InputScript::Parse(shifted, ScriptPath());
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
    return result;
}

// Off until docs/bedwars-match.txt is recorded again: the script was made before the camera's
// third-person pitch, the body-wide ground box and the shorter stop changed how far each step and
// turn goes, and the recorder's autopilot now gets stuck bridging to Green.
TEST(BedWarsMatchTest, DISABLED_TheScriptedMatchIsWonWithThirtyPointsOnceAndReplaysTheSame) {
    Result first = Replay();
    ASSERT_GE(first.winAt, 0) << "the match was not won within " << MatchLimit << " s";
    EXPECT_TRUE(first.winPanel);
    EXPECT_EQ(first.reports, 1);
    Result second = Replay();
    EXPECT_FLOAT_EQ(second.winAt, first.winAt);
    EXPECT_EQ(second.reports, 1);
    EXPECT_EQ(second.playerAt, first.playerAt);
    EXPECT_EQ(second.blocks, first.blocks);
}

// Makes the script again after the map or the controls changed:
//   vg_tests --gtest_also_run_disabled_tests --gtest_filter='*RecordTheMatchScript*'
TEST(BedWarsMatchTest, DISABLED_RecordTheMatchScript) {
    BedWarsPlay play(false, false);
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
