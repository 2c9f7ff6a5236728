/*
 * Runs the built application as a child process with input scripts written on the spot, and checks
 * what it makes of them by exit code and printed text. One test covers a script played to its end,
 * one cut short by the frame limit and one refused for an unknown key.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include <sys/wait.h>

namespace vg {
namespace {

struct Result {
    int status;
    std::string output;
};

Result RunApp(const std::string& args) {
    // The shell merges stderr into stdout, so an error message lands in the same output the checks
    // search.
    std::string command = std::string(VG_APP_BINARY) + " " + args + " 2>&1";
    Result r{0, {}};
    FILE* pipe = popen(command.c_str(), "r");
    char buffer[512];
    while (fgets(buffer, sizeof buffer, pipe))
        r.output += buffer;
    int status = pclose(pipe);
    // A run ended by a signal has no exit code; it is given -1, which matches neither expected 0
    // nor 1.
    r.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return r;
}

TEST(AppInputScriptTest, PlaysAScriptHeadlessAndRefusesABadOneNamingTheLine) {
    auto dir = std::filesystem::temp_directory_path() / "vg_app_input_script";
    std::filesystem::create_directories(dir);
    auto good = dir / "good.txt";
    auto bad = dir / "bad.txt";
    std::ofstream(good) << "0.1 key down W\n0.5 mouse click left 640 360\n1 touch down 0 10 10\n";
    std::ofstream(bad) << "0.1 key down W\n0.2 key down NoSuchKey\n";
    std::string common = " --headless --frames 90 --data-dir " + dir.string();
    Result ok = RunApp("--input-script " + good.string() + common + " --controls touch");
    EXPECT_EQ(ok.status, 0) << ok.output;
    EXPECT_NE(ok.output.find("Input script " + good.string() + ": every event played"), std::string::npos)
        << ok.output;
    // 90 frames are 1.5 s: a script reaching further is cut short, and the run says so.
    auto longer = dir / "longer.txt";
    // The last event lies at 3 s, twice the 1.5 s played; running out of frames still counts as
    // success, with exit code 0.
    std::ofstream(longer) << "0.1 key down W\n3 key up W\n";
    Result cut = RunApp("--input-script " + longer.string() + common);
    EXPECT_EQ(cut.status, 0) << cut.output;
    EXPECT_NE(
        cut.output.find("Input script " + longer.string() + ": the run ended before its last event (at 3 s)"),
        std::string::npos)
        << cut.output;
    Result refused = RunApp("--input-script " + bad.string() + common);
    EXPECT_EQ(refused.status, 1);
    EXPECT_NE(refused.output.find(bad.string() + ":2: unknown key 'NoSuchKey'"), std::string::npos)
        << refused.output;
    std::filesystem::remove_all(dir);
}

}  // namespace
}  // namespace vg
