// Runs the real executable headless, as a player or a script would.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdio>
#include <filesystem>
#include <string>

namespace {

struct RunResult {
    int exitCode = -1;
    std::string output;
};

RunResult RunApp(const std::string& arguments) {
    namespace fs = std::filesystem;
    fs::path dataDir = fs::temp_directory_path() / ("vg-app-" + std::to_string(::getpid()));
    std::string command =
        std::string("'") + VG_APP_BINARY + "' --data-dir '" + dataDir.string() + "' " + arguments + " 2>&1";
    RunResult result;
    FILE* pipe = ::popen(command.c_str(), "r");
    if (!pipe)
        return result;
    char buffer[4096];
    size_t n;
    while ((n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0)
        result.output.append(buffer, n);
    int status = ::pclose(pipe);
    result.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    fs::remove_all(dataDir);
    return result;
}

TEST(AppRunTest, HeadlessRunStartsAtBootLoadsTheHubAndExitsCleanly) {
    RunResult run = RunApp("--headless --frames 300");
    EXPECT_EQ(run.exitCode, 0) << run.output;
    EXPECT_NE(run.output.find("Scene 'Boot' loaded"), std::string::npos) << run.output;
    EXPECT_NE(run.output.find("Level list: loading 'MainMenu'"), std::string::npos) << run.output;
    EXPECT_NE(run.output.find("Scene 'MainMenu' loaded"), std::string::npos) << run.output;
}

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

}  // namespace
