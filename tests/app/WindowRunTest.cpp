// Runs the program in a window on a virtual display and checks the picture it saves.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <string>

#include "engine/input/InputScript.h"
#include "engine/render/PngFile.h"
#include "engine/services/Assets.h"
#include "tests/support/AppProcess.h"

namespace vg {
namespace {

namespace fs = std::filesystem;

// Gives each test a scratch folder that serves as the program's data folder and also holds its
// output and pictures. A test calls Run, then Load to read the saved picture into width, height
// and rgba, and then At to sample pixels from it.
class WindowRunTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The skip returns from SetUp at once, so the test body does not run and dir stays empty.
        if (std::system("command -v xvfb-run > /dev/null 2>&1") != 0)
            GTEST_SKIP() << "no xvfb-run";
        // The process id keeps test processes running side by side out of each other's folder.
        // Tests within one process reuse the name after TearDown has removed it.
        dir = fs::temp_directory_path() / ("vg_window_" + std::to_string(::getpid()));
        fs::create_directories(dir);
    }
    void TearDown() override {
        // TearDown also runs after a skip, when dir was never set and there is nothing to remove.
        if (!dir.empty())
            fs::remove_all(dir);
    }
    // Runs the program to its end and returns the raw status from std::system: 0 means a clean
    // exit, and anything else counts as a failure. The output file is rewritten by each call, so
    // Output shows the latest run.
    int Run(const std::string& args) {
        // The system's GL driver and desktop-bus library keep allocations past exit; under the
        // sanitizers their leaks would fail the run, so leak checking is off for this one process.
        // Tests run in parallel: each process starts its search for a free display elsewhere.
        std::string server = std::to_string(100 + ::getpid() % 4000);
        // With -a, xvfb-run moves on to another display number when the one given is taken.
        // Process 12345, for example, starts at 100 + 345 = 445.
        std::string cmd = "ASAN_OPTIONS=detect_leaks=0 xvfb-run -a -n " + server + " " +
                          std::string(VG_APP_BINARY) + " --data-dir " + dir.string() + " " + args + " > " +
                          (dir / "out.txt").string() + " 2>&1";
        return std::system(cmd.c_str());
    }
    // Returns standard output and standard error together, since the command sends both to one
    // file.
    std::string Output() const {
        std::ifstream in(dir / "out.txt");
        return std::string(std::istreambuf_iterator<char>(in), {});
    }
    struct Pixel {
        int r, g, b;
    };
    // Pixels are stored row by row from the top, four bytes each, and alpha is dropped. In a
    // picture 640 wide, At(320, 5) starts at byte (5 * 640 + 320) * 4 = 14080. The point must lie
    // inside a picture that Load has read.
    Pixel At(int x, int y) const {
        const uint8_t* p = rgba.data() + (static_cast<size_t>(y) * static_cast<size_t>(width) + x) * 4;
        return {p[0], p[1], p[2]};
    }
    bool Load(const fs::path& png) { return PngFile::Read(png.string(), width, height, rgba); }

    fs::path dir;
    int width = 0, height = 0;
    std::vector<uint8_t> rgba;
};

TEST_F(WindowRunTest, SandboxScreenshotShowsSkyAboveAndBlocksBelow) {
    fs::path shot = dir / "shot.png";
    ASSERT_EQ(Run("--scene Sandbox --frames 10 --window 640x360 --screenshot " + shot.string()), 0)
        << Output();
    ASSERT_TRUE(Load(shot));
    EXPECT_EQ(width, 640);
    EXPECT_EQ(height, 360);
    Pixel sky = At(320, 5);
    EXPECT_GT(sky.b, sky.r + 30) << "blue sky at the top";
    int green = 0;
    // Takes every eighth pixel of one row, 80 samples at this width, and wants more than 40 of
    // them green, which leaves room for other things standing on the floor.
    for (int x = 0; x < width; x += 8) {
        Pixel p = At(x, height - 10);
        // The comparison adds 1 when green leads both red and blue by more than 20.
        green += p.g > p.r + 20 && p.g > p.b + 20;
    }
    EXPECT_GT(green, width / 8 / 2) << "a grass floor along the bottom";
}

TEST_F(WindowRunTest, EachCharactersBoxesShowTheirOwnColours) {
    // The boxes of a character share a mesh and a material and draw together; each keeps its tint.
    fs::path shot = dir / "characters.png";
    ASSERT_EQ(
        Run("--headless --scene Sandbox --controls keyboard --frames 10 --window 1280x720 --screenshot " +
            shot.string()),
        0)
        << Output();
    ASSERT_TRUE(Load(shot));
    // These points were picked for a 1280x720 picture with keyboard controls; another size or
    // starting view would put other things under them.
    Pixel shirt = At(640, 480), trousers = At(640, 530), target = At(395, 330);
    EXPECT_GT(shirt.b, shirt.r + 50) << "the player's blue shirt";
    EXPECT_LT(trousers.r + trousers.g + trousers.b, shirt.r + shirt.g + shirt.b) << "darker trousers";
    EXPECT_GT(target.r, target.b + 50) << "a practice target's ochre shirt";
    EXPECT_GT(target.g, target.b + 30);
}

TEST_F(WindowRunTest, HeadlessScreenshotsDrawInAHiddenWindow) {
    fs::path shot = dir / "headless.png";
    ASSERT_EQ(Run("--headless --scene Sandbox --frames 3 --window 320x200 --screenshot " + shot.string()), 0)
        << Output();
    ASSERT_TRUE(Load(shot));
    EXPECT_EQ(width, 320);
    Pixel sky = At(160, 3);
    EXPECT_GT(sky.b, sky.r + 30);
}

TEST_F(WindowRunTest, AClickOnTheBagButtonOpensTheInventoryPanel) {
    // The Bag button sits at the right end of the hotbar; the panel opens over the sky.
    fs::path script = dir / "click.txt";
    // The stream is a temporary that closes at the end of the statement, so the script is complete
    // on disk before Run starts the program. The button is released 0.6 seconds after the press,
    // at the same point.
    std::ofstream(script) << "1.00 mouse down left 998 40\n1.60 mouse up left 998 40\n";
    fs::path shot = dir / "click.png";
    ASSERT_EQ(Run("--scene Sandbox --controls keyboard --seconds 2.5 --input-script " + script.string() +
                  " --screenshot " + shot.string()),
              0)
        << Output();
    // Shows that the run lasted long enough for the whole script, so a missing panel cannot be
    // blamed on an unplayed click.
    EXPECT_NE(Output().find("every event played"), std::string::npos) << Output();
    ASSERT_TRUE(Load(shot));
    // No --window is given here, so the sampled point relies on the default width.
    ASSERT_EQ(width, 1280);
    Pixel panel = At(700, 200);
    EXPECT_LT(panel.b, 100) << "the dark inventory panel, not the sky: " << panel.r << " " << panel.g << " "
                            << panel.b;
}

TEST_F(WindowRunTest, AnUnwritableScreenshotFailsTheRun) {
    EXPECT_NE(Run("--headless --scene Sandbox --frames 1 --screenshot /nonexistent-dir/x.png"), 0);
}

TEST_F(WindowRunTest, AWindowedRecordingReplaysHeadlessToTheSameChecks) {
    fs::path rec = dir / "window.txt";
    ASSERT_EQ(Run("--scene Sandbox --controls keyboard --frames 300 --window 640x360 --input-script " +
                  AssetsDir() + "/../docs/sandbox-building.txt --record " + rec.string()),
              0)
        << Output();
    InputScript script = InputScript::Load(rec.string());
    ASSERT_EQ(script.FrameCount(), 300);
    // Frames as the window's clock gave them, not a fixed step.
    std::set<float> steps;
    // A fixed step would leave one value in the set; several distinct values show that real frame
    // times were recorded.
    for (long f = 0; f < script.FrameCount(); ++f)
        steps.insert(script.StepFor(f, 0));
    EXPECT_GT(steps.size(), 3u);

    // The replay gets a data folder of its own, so it does not start from what the recorded run
    // left behind.
    test::AppResult replay =
        test::RunApp("--headless --replay " + rec.string() + " --data-dir " + (dir / "replayed").string());
    EXPECT_EQ(replay.status, 0) << replay.output;
    EXPECT_NE(replay.output.find("checks, all as recorded"), std::string::npos) << replay.output;
    // A replay that compared nothing could also report that all checks matched, so a count of zero
    // is ruled out.
    EXPECT_EQ(replay.output.find("Replay " + rec.string() + ": 0 checks"), std::string::npos)
        << replay.output;
}

TEST_F(WindowRunTest, F9RecordsTheRunSoFarUnderTheRecMarkAndItsReplayRecordsNothing) {
    fs::path script = dir / "f9.txt";
    // The first F9 starts the recording and the second stops it, with W held for a while in
    // between.
    std::ofstream(script) << "0.5 key tap F9\n1.2 key down W\n1.5 key up W\n2.0 key tap F9\n";
    fs::path shot = dir / "rec.png";
    // This run ends at 1.5 seconds, before the second F9, so the picture is taken while the
    // recording is still on.
    ASSERT_EQ(Run("--headless --scene Sandbox --controls keyboard --seconds 1.5 --input-script " +
                  script.string() + " --screenshot " + shot.string()),
              0)
        << Output();
    ASSERT_TRUE(Load(shot));
    Pixel dot = At(1196, 72);
    EXPECT_GT(dot.r, 180) << "the red dot of the REC mark";
    EXPECT_LT(dot.g, 90);

    // Clears whatever the first run recorded, so that the single file counted below belongs to the
    // second run.
    fs::remove_all(dir / "recordings");
    ASSERT_EQ(
        Run("--headless --scene Sandbox --controls keyboard --seconds 3 --input-script " + script.string()),
        0)
        << Output();
    std::vector<fs::path> files;
    for (const auto& entry : fs::directory_iterator(dir / "recordings"))
        files.push_back(entry.path());
    ASSERT_EQ(files.size(), 1u);
    // rfind with position 0 can match only at the start, which makes this a prefix test.
    EXPECT_EQ(files[0].filename().string().rfind("voxelgard-", 0), 0u) << files[0];
    const std::string text = [&] {
        std::ifstream in(files[0]);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }();
    // The numbers fit sixty steps a second: 0.5 seconds falls in the 30th frame, numbered 29 from
    // zero, and 2.0 seconds in frame 119. Although F9 came at frame 29, the file holds frames 0 to
    // 118, which makes 119.
    EXPECT_NE(text.find("# started: F9 at frame 29\n"), std::string::npos) << text;
    // From the first frame to the one before F9 stopped it.
    EXPECT_EQ(InputScript::Parse(text, "f9").FrameCount(), 119);
    EXPECT_NE(text.find("# end: 119 frames\n"), std::string::npos);

    test::AppResult replay = test::RunApp("--headless --replay " + files[0].string() + " --data-dir " +
                                          (dir / "replayed").string());
    EXPECT_EQ(replay.status, 0) << replay.output;
    EXPECT_NE(replay.output.find("checks, all as recorded"), std::string::npos) << replay.output;
    // The recorded F9 presses are part of the replayed input, yet they must not start a new
    // recording.
    EXPECT_FALSE(fs::exists(dir / "replayed" / "recordings"));
}

}  // namespace
}  // namespace vg
