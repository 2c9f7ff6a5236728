// Runs the real executable headless, as a player or a script would.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>

#include "engine/services/Assets.h"

namespace {

// An exitCode of -1 means there was none to read: the pipe could not be opened or the run was
// ended by a signal.
struct RunResult {
    int exitCode = -1;
    std::string output;
};

// `environment` is put before the command, as in "NAME='value' ".
RunResult RunApp(const std::string& arguments, const std::string& environment = "") {
    namespace fs = std::filesystem;
    // The process id keeps test processes running side by side out of each other's data. Calls
    // within one process share the folder name, so it is removed after each run and the next one
    // starts without saved data.
    fs::path dataDir = fs::temp_directory_path() / ("vg-app-" + std::to_string(::getpid()));
    // The shell applies assignments standing before a command to that command alone. Paths built
    // here are in single quotes; a caller passing a path in `arguments` or `environment` quotes it
    // itself.
    std::string command = environment + std::string("'") + VG_APP_BINARY + "' --data-dir '" +
                          dataDir.string() + "' " + arguments + " 2>&1";
    RunResult result;
    FILE* pipe = ::popen(command.c_str(), "r");
    if (!pipe)
        return result;
    char buffer[4096];
    size_t n;
    // Reads until the child closes its output. Waiting for its exit first could hang, as a child
    // with much to print blocks once the pipe is full.
    while ((n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0)
        result.output.append(buffer, n);
    int status = ::pclose(pipe);
    result.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    fs::remove_all(dataDir);
    return result;
}

// With no scene named, the run goes through the start-up path: 300 frames must be enough for Boot
// to load, the level list to ask for the hub and the hub to load.
TEST(AppRunTest, HeadlessRunStartsAtBootLoadsTheHubAndExitsCleanly) {
    RunResult run = RunApp("--headless --frames 300");
    EXPECT_EQ(run.exitCode, 0) << run.output;
    EXPECT_NE(run.output.find("Scene 'Boot' loaded"), std::string::npos) << run.output;
    EXPECT_NE(run.output.find("Level list: loading 'MainMenu'"), std::string::npos) << run.output;
    EXPECT_NE(run.output.find("Scene 'MainMenu' loaded"), std::string::npos) << run.output;
}

// Each case needs both a nonzero exit code and its own message, so a run failing for some other
// reason does not pass.
TEST(AppRunTest, BadArgumentsAndUnknownScenesFailWithAMessage) {
    struct Case {
        const char* arguments;
        const char* message;
    };
    for (const Case& c : {Case{"--headless --scene NoSuchScene", "unknown scene 'NoSuchScene'"},
                          Case{"--headless --frames abc", "--frames needs a whole number"},
                          Case{"--headless --no-such-flag", "--no-such-flag"}}) {
        RunResult run = RunApp(c.arguments);
        EXPECT_NE(run.exitCode, 0) << c.arguments;
        EXPECT_NE(run.output.find(c.message), std::string::npos) << c.arguments << "\n" << run.output;
    }
}

std::string ReadFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// A scene whose data is damaged is a failed run, whose message names the file and the fault.
TEST(AppRunTest, ADamagedAssetFailsTheHeadlessRunNamingTheFile) {
    namespace fs = std::filesystem;
    struct Case {
        const char* file;
        std::function<std::string(const std::string&)> damage;
        const char* fault;
    };
    // Builds a damage function that swaps the first occurrence of `from`. If the text is not there
    // it returns the marker "not found", which the test checks for, so a changed asset cannot
    // leave a case quietly testing undamaged data.
    auto replace = [](std::string from, std::string to) {
        return [from, to](const std::string& text) {
            std::string out = text;
            size_t at = out.find(from);
            return at == std::string::npos ? std::string("not found") : out.replace(at, from.size(), to);
        };
    };
    // The damages range from broken syntax to well-formed JSON with impossible values. 1e400 does
    // not fit even a double, while 1e300 does but is far beyond a float's 3.4e38, so the two are
    // told apart by their messages. The stone box spans -4096 to 4096 inclusive, 8193 cells a
    // side, and 8193 cubed is the 549957165057 in the expected message.
    const Case cases[] = {
        {"items.json", [](const std::string& text) { return text.substr(0, text.size() / 2); },
         "Malformed JSON"},
        {"items.json", replace(R"("id": "dirt")", R"("id": "grass")"), "the id is already used"},
        {"levels/obby.json", replace(R"("spawnYaw": 0)", R"("spawnYaw": 1e400)"), "number overflow"},
        {"levels/obby.json", replace(R"("spawnYaw": 0)", R"("spawnYaw": 1e300)"), "\"spawnYaw\""},
        {"levels/obby.json", replace(R"("grass")", R"("grasss")"), "boxes[0]: No block kind 'grasss'"},
        {"levels/obby.json",
         replace("\"boxes\": [",
                 "\"boxes\": [{\"block\": \"stone\", \"from\": [-4096, -4096, -4096], "
                 "\"to\": [4096, 4096, 4096]},"),
         "boxes[0]: the course would make 549957165057 objects"},
        {"levels/obby.json", replace(R"("boxes")", R"("spawn": [0, 0, 0], "boxes")"), "appears twice"},
    };
    // Every case starts from a fresh copy of the assets, so one damage never adds to another and
    // the real assets stay untouched.
    for (const Case& c : cases) {
        fs::path assets = fs::temp_directory_path() / ("vg-assets-" + std::to_string(::getpid()));
        fs::remove_all(assets);
        fs::copy(vg::AssetsDir(), assets, fs::copy_options::recursive);
        std::string damaged = c.damage(ReadFile(assets / c.file));
        ASSERT_NE(damaged, "not found") << c.file << " " << c.fault;
        std::ofstream(assets / c.file, std::ios::binary | std::ios::trunc) << damaged;

        // The variable points the game at the damaged copy. Obby is the scene loaded in every
        // case, so damage to items.json has to surface while that scene loads too.
        RunResult run =
            RunApp("--headless --scene Obby --frames 30", "VOXELGARD_ASSETS='" + assets.string() + "' ");
        EXPECT_EQ(run.exitCode, 1) << c.fault << "\n" << run.output;
        EXPECT_NE(run.output.find("voxelgard: scene 'Obby' failed to load: "), std::string::npos)
            << run.output;
        EXPECT_NE(run.output.find((assets / c.file).string()), std::string::npos) << c.fault << "\n"
                                                                                  << run.output;
        EXPECT_NE(run.output.find(c.fault), std::string::npos) << c.fault << "\n" << run.output;
        // The failure must also stop the success line from being printed: a scene reported as both
        // failed and loaded would be wrong.
        EXPECT_EQ(run.output.find("Scene 'Obby' loaded"), std::string::npos) << run.output;
        fs::remove_all(assets);
    }
}

// Every frame of the run has its line, in order, the scene loads marked apart from play; a log that
// cannot be written fails the run before it starts, naming the file.
TEST(AppRunTest, TheFrameLogHasALineForEveryFrameWithTheLoadsMarked) {
    namespace fs = std::filesystem;
    const fs::path log = fs::temp_directory_path() / ("vg-frames-" + std::to_string(::getpid()) + ".txt");
    RunResult run = RunApp("--headless --frames 120 --frame-log '" + log.string() + "'");
    ASSERT_EQ(run.exitCode, 0) << run.output;
    EXPECT_NE(run.output.find("play frames: median"), std::string::npos) << run.output;
    std::istringstream lines(ReadFile(log));
    std::string line;
    std::getline(lines, line);
    // The first line is a header marked with #; frame lines are counted only after it.
    EXPECT_EQ(line.rfind("#", 0), 0u) << line;
    long expected = 0;
    int loads = 0;
    bool hubLoad = false;
    while (std::getline(lines, line)) {
        std::istringstream fields(line);
        long frame = -1;
        // A line that ends early leaves the fields it lacks at -1, which the checks below reject.
        double ms = -1, cpuMs = -1, at = -1;
        std::string scene, mark;
        // Only load frames carry a sixth field; on a play frame the last extraction finds nothing
        // and `mark` stays empty.
        fields >> frame >> ms >> cpuMs >> at >> scene >> mark;
        EXPECT_GE(at, 0) << line;
        EXPECT_GE(cpuMs, 0) << line;
        // Numbers must run from 0 without gap or repeat; the count this leaves is compared with
        // the 120 frames asked for after the loop.
        EXPECT_EQ(frame, expected++) << line;
        EXPECT_TRUE(ms >= 0 && ms < 60000) << line;
        EXPECT_TRUE(mark.empty() || mark == "load") << line;
        if (mark == "load") {
            ++loads;
            // The scene on a load line is noted so that three loads which never reached the hub
            // would still fail.
            hubLoad |= scene == "MainMenu";
        }
        if (frame == 0) {
            EXPECT_EQ(mark, "load") << "the start scene's first frame is its load";
        }
    }
    EXPECT_EQ(expected, 120);
    // The boot scene's first frame, the frame that builds the hub and the hub's first frame.
    EXPECT_EQ(loads, 3);
    EXPECT_TRUE(hubLoad);
    fs::remove(log);

    // The folder does not exist, so opening the file fails whatever rights the test runs with.
    RunResult unwritable = RunApp("--headless --frames 5 --frame-log /no-such-folder/frames.txt");
    EXPECT_EQ(unwritable.exitCode, 1) << unwritable.output;
    EXPECT_NE(unwritable.output.find("/no-such-folder/frames.txt: cannot be written"), std::string::npos)
        << unwritable.output;
}

// The rendering benchmark fails as the other runs do when the game data is missing or damaged:
// exit 1 with the message, never a crash.
TEST(AppRunTest, TheRenderBenchWithoutGoodGameDataExitsWithTheMessage) {
    namespace fs = std::filesystem;
    // First an empty folder, so there is no items.json to find; the same path is later refilled
    // with a full copy whose items.json is broken.
    fs::path assets = fs::temp_directory_path() / ("vg-bench-assets-" + std::to_string(::getpid()));
    fs::remove_all(assets);
    fs::create_directories(assets);
    RunResult missing = RunApp("--bench-render 3000", "VOXELGARD_ASSETS='" + assets.string() + "' ");
    EXPECT_EQ(missing.exitCode, 1) << missing.output;
    EXPECT_NE(missing.output.find("the game data (a folder holding items.json) was not found"),
              std::string::npos)
        << missing.output;

    // Found but damaged: the window is open by then, so this half needs a display.
    if (std::system("command -v xvfb-run > /dev/null 2>&1") == 0) {
        fs::remove_all(assets);
        fs::copy(vg::AssetsDir(), assets, fs::copy_options::recursive);
        std::ofstream(assets / "items.json", std::ios::binary | std::ios::trunc) << "{ not json";
        // Spreads the display numbers of test processes over 4200 to 8199: process 5000 gives 4200
        // + 6733 % 4000 = 6933. With -a, xvfb-run moves on from there if the number is taken.
        const std::string server = std::to_string(4200 + (::getpid() + 1733) % 4000);
        // xvfb-run ends the environment text, so the quoted application path after it becomes the
        // command it runs, and the assignments before it are inherited by the game. Leak detection
        // is turned off so that a leak report cannot change the exit code being checked.
        RunResult damaged = RunApp("--bench-render 3000 --window 320x180",
                                   "VOXELGARD_ASSETS='" + assets.string() +
                                       "' ASAN_OPTIONS=detect_leaks=0 xvfb-run -a -n " + server + " ");
        // xvfb-run answers 5 of its own when it cannot clean up its temporary folder after the game
        // has exited (seen with several servers starting at once); the game's answer is then lost.
        const bool xvfbCleanupFailed =
            damaged.output.find("xvfb-run: error: problem while cleaning up") != std::string::npos;
        // Code 5 is accepted only together with the cleanup message; the text checks that follow
        // still have to find the game's own error.
        EXPECT_TRUE(damaged.exitCode == 1 || (xvfbCleanupFailed && damaged.exitCode == 5)) << damaged.output;
        EXPECT_NE(damaged.output.find("voxelgard: scene 'RenderBench' failed to load: "), std::string::npos)
            << damaged.output;
        EXPECT_NE(damaged.output.find((assets / "items.json").string()), std::string::npos) << damaged.output;
    }
    fs::remove_all(assets);
}

}  // namespace
