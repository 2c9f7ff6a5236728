// Records scripted sessions with --record and replays them with --replay: the same checksum every
// second, the same saved results, a departure named by its second, and a killed recorder's file
// replayed up to its last whole frame.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "backends/sqlite/SettingsStoreSqlite.h"
#include "engine/input/InputScript.h"
#include "engine/services/Assets.h"
#include "tests/support/AppProcess.h"

namespace vg {
namespace {

namespace fs = std::filesystem;
using test::RunApp;

std::string Docs(const std::string& name) {
    return AssetsDir() + "/../docs/" + name;
}

std::string Read(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// The recording's "# check:" lines, in order.
std::vector<std::string> Checks(const fs::path& recording) {
    std::vector<std::string> checks;
    std::istringstream lines(Read(recording));
    for (std::string line; std::getline(lines, line);)
        if (line.rfind("# check:", 0) == 0)
            checks.push_back(line);
    return checks;
}

std::string Stored(const fs::path& dataDir, const std::string& key) {
    auto store = SettingsStoreSqlite::Open((dataDir / "settings.db").string());
    return store->GetString(key, "");
}

class AppReplayTest : public ::testing::Test {
protected:
    void SetUp() override {
        dir = fs::temp_directory_path() / ("vg_replay_" + std::to_string(::getpid()) + "_" +
                                           ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(dir);
        fs::create_directories(dir);
    }
    void TearDown() override { fs::remove_all(dir); }

    // Records the script played from the start of the scene, then replays the recording headless in a
    // fresh data folder, recording the replay too; both runs' checks are expected the same.
    void RecordAndReplay(const std::string& args, size_t seconds) {
        AppResult recorded = RunApp("--headless " + args + " --record " + (dir / "rec.txt").string() +
                                    " --data-dir " + (dir / "played").string());
        ASSERT_EQ(recorded.status, 0) << recorded.output;
        ASSERT_NE(recorded.output.find("every event played"), std::string::npos) << recorded.output;
        AppResult replayed =
            RunApp("--headless --replay " + (dir / "rec.txt").string() + " --record " +
                   (dir / "again.txt").string() + " --data-dir " + (dir / "replayed").string());
        EXPECT_EQ(replayed.status, 0) << replayed.output;
        EXPECT_NE(replayed.output.find(std::to_string(seconds) + " checks, all as recorded"),
                  std::string::npos)
            << replayed.output;
        std::vector<std::string> checks = Checks(dir / "rec.txt");
        EXPECT_EQ(checks.size(), seconds);
        EXPECT_EQ(Checks(dir / "again.txt"), checks);
    }

    using AppResult = test::AppResult;
    fs::path dir;
};

TEST_F(AppReplayTest, ASandboxSessionReplaysWithTheSameChecksEverySecondAndTheSameSavedBuild) {
    RecordAndReplay(
        "--scene Sandbox --controls keyboard --seconds 15 --input-script " + Docs("sandbox-session.txt"), 15);
    const std::string saved = Stored(dir / "played", "SandboxGridSaveKey");
    // The row of grass and planks was built and saved, what the dynamite left of it included.
    EXPECT_GT(std::count(saved.begin(), saved.end(), 'X'), 8) << saved;
    EXPECT_EQ(Stored(dir / "replayed", "SandboxGridSaveKey"), saved);
    // The header carried the settings: the replay was given none of them.
    EXPECT_EQ(Read(dir / "rec.txt")
                  .rfind("# voxelgard recording\n# scene: Sandbox\n# seed: 0\n"
                         "# controls: keyboard\n# window: 1280x720\n",
                         0),
              0u);
}

TEST_F(AppReplayTest, TheObbyPlayThroughReplaysWithTheSameChecksAndTheSameBestTime) {
    RecordAndReplay(
        "--scene Obby --controls touch --seconds 36 --input-script " + Docs("obby-playthrough.txt"), 36);
    const std::string best =
        std::to_string(SettingsStoreSqlite::Open((dir / "played" / "settings.db").string())
                           ->GetFloat("BestTimeScoreKey", -1));
    EXPECT_NE(best, std::to_string(-1.0f)) << "the course was finished";
    EXPECT_EQ(std::to_string(SettingsStoreSqlite::Open((dir / "replayed" / "settings.db").string())
                                 ->GetFloat("BestTimeScoreKey", -1)),
              best);
}

TEST_F(AppReplayTest, AReplayThatDepartsSaysAtWhichSecond) {
    AppResult recorded = RunApp("--headless --scene Sandbox --controls keyboard --seconds 4 --input-script " +
                                Docs("sandbox-building.txt") + " --record " + (dir / "rec.txt").string() +
                                " --data-dir " + dir.string());
    ASSERT_EQ(recorded.status, 0) << recorded.output;
    std::string text = Read(dir / "rec.txt");
    // What the player did in the third second is no longer what the recording's checks saw.
    size_t at = text.find("\n150f step");
    ASSERT_NE(at, std::string::npos);
    text.insert(at + 1, "150f key down S\n");
    std::ofstream(dir / "changed.txt", std::ios::binary) << text;
    AppResult replayed = RunApp("--headless --replay " + (dir / "changed.txt").string());
    EXPECT_EQ(replayed.status, 1);
    EXPECT_NE(replayed.output.find("the replay of " + (dir / "changed.txt").string() +
                                   " departed from the recording at second 3 (frame 179)"),
              std::string::npos)
        << replayed.output;
}

TEST_F(AppReplayTest, ARecordingCutOffByKillReplaysUpToItsLastWholeFrame) {
    const fs::path rec = dir / "rec.txt";
    pid_t pid = test::SpawnApp({"--headless", "--scene", "Sandbox", "--controls", "keyboard", "--seconds",
                                "100000", "--input-script", Docs("sandbox-session.txt"), "--record",
                                rec.string(), "--data-dir", (dir / "played").string()});
    ASSERT_GT(pid, 0);
    // Killed once the building and the shop are on file, in the middle of whatever frame it plays.
    for (int i = 0; i < 1200 && Checks(rec).size() < 7; ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    ::kill(pid, SIGKILL);
    int status = 0;
    ::waitpid(pid, &status, 0);
    ASSERT_TRUE(WIFSIGNALED(status));
    ASSERT_GE(Checks(rec).size(), 7u);

    // A write cut short mid-frame as well, unless the kill made one: a frame's events without its end,
    // and half a line.
    std::string text = Read(rec);
    const long whole = InputScript::Parse(text, "rec").FrameCount();
    ASSERT_GE(whole, 7 * 60);
    if (text.back() == '\n') {
        const std::string next = std::to_string(whole) + "f ";
        std::ofstream(rec, std::ios::app | std::ios::binary) << next << "key down W\n"
                                                             << next << "mouse move 12";
    }

    AppResult replayed =
        RunApp("--headless --replay " + rec.string() + " --record " + (dir / "again.txt").string());
    EXPECT_EQ(replayed.status, 0) << replayed.output;
    EXPECT_NE(replayed.output.find("all as recorded"), std::string::npos) << replayed.output;
    InputScript again = InputScript::Load((dir / "again.txt").string());
    EXPECT_EQ(again.FrameCount(), whole);
    // The checks of the whole frames: a check line the kill cut, or one of a frame that never ended,
    // is no promise.
    std::vector<std::string> checks;
    for (const std::string& check : Checks(rec)) {
        std::istringstream words(check.substr(check.find(" frame ") + 7));
        long frame = -1;
        if (words >> frame && frame < whole && text.find(check + "\n") != std::string::npos)
            checks.push_back(check);
    }
    EXPECT_GE(checks.size(), 7u);
    EXPECT_EQ(Checks(dir / "again.txt"), checks);
}

// A recording dropped into tests/data/recordings/ is a scene test: it must replay as recorded.
TEST_F(AppReplayTest, EveryRecordingKeptWithTheTestsReplaysAsRecorded) {
    int replayed = 0;
    for (const auto& entry : fs::directory_iterator(AssetsDir() + "/../tests/data/recordings")) {
        if (entry.path().extension() != ".txt")
            continue;
        ++replayed;
        AppResult run = RunApp("--headless --replay " + entry.path().string() + " --data-dir " +
                               (dir / entry.path().stem()).string());
        EXPECT_EQ(run.status, 0) << run.output;
        EXPECT_NE(run.output.find("checks, all as recorded"), std::string::npos) << run.output;
    }
    EXPECT_GT(replayed, 0);
}

// Every script in docs/ recorded and replayed: a run that differs between two plays of the same
// seed and input (a container in address order, the wall clock, a worker's result landing at no
// fixed frame) shows as a departure.
struct DocsScript {
    const char* name;
    const char* scene;
    const char* controls;
    int seconds;
};

class DocsScriptReplayTest : public AppReplayTest, public ::testing::WithParamInterface<DocsScript> {};

TEST_P(DocsScriptReplayTest, ReplaysAsRecorded) {
    const DocsScript& s = GetParam();
    std::string scene = std::string(s.scene).empty() ? "" : std::string("--scene ") + s.scene;
    RecordAndReplay(scene + " --controls " + s.controls + " --seconds " + std::to_string(s.seconds) +
                        " --input-script " + Docs(std::string(s.name) + ".txt"),
                    static_cast<size_t>(s.seconds));
}

INSTANTIATE_TEST_SUITE_P(Docs, DocsScriptReplayTest,
                         ::testing::Values(DocsScript{"obby-first-jump", "Obby", "touch", 2},
                                           DocsScript{"onlyup-look-down", "OnlyUp", "touch", 49},
                                           DocsScript{"onlyup-playthrough", "OnlyUp", "touch", 49},
                                           // From the start-up scene into the hub, walking about.
                                           DocsScript{"sandbox-building", "", "keyboard", 6},
                                           DocsScript{"sandbox-building", "Sandbox", "keyboard", 5},
                                           DocsScript{"sandbox-dynamite", "Sandbox", "keyboard", 8},
                                           DocsScript{"sandbox-fight", "Sandbox", "keyboard", 5},
                                           DocsScript{"sandbox-inventory", "Sandbox", "keyboard", 5},
                                           DocsScript{"sandbox-settings", "Sandbox", "keyboard", 3},
                                           DocsScript{"sandbox-shop", "Sandbox", "keyboard", 3},
                                           DocsScript{"soak-sandbox", "Sandbox", "keyboard", 60},
                                           // A match with its three bots bridging and fighting.
                                           DocsScript{"soak-bedwars", "BedWars", "keyboard", 40},
                                           DocsScript{"sandbox-bots", "Sandbox", "keyboard", 8},
                                           DocsScript{"sandbox-bot-skins", "Sandbox", "keyboard", 6}),
                         [](const auto& info) {
                             std::string name = std::string(info.param.name) + "_in_" +
                                                (*info.param.scene ? info.param.scene : "Boot");
                             std::replace(name.begin(), name.end(), '-', '_');
                             return name;
                         });

}  // namespace
}  // namespace vg
