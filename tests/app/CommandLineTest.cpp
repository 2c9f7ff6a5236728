/*
 * Feeds argument lists to ParseCommandLine and checks the result it returns, which pairs an
 * options struct with an error string that is empty on success. The first test gives many options
 * in one call and reads the fields back; the second walks a table of lists that must be refused,
 * then looks inside two of the messages. The lists hold the arguments alone, without a program
 * name in front.
 */
#include "app/CommandLine.h"

#include <gtest/gtest.h>

namespace vg::app {
namespace {

TEST(CommandLineTest, ReadsEveryOption) {
    auto r = ParseCommandLine({"--headless",  "--scene",    "Obby",           "--frames", "300",
                               "--seconds",   "2.5",        "--seed",         "42",       "--data-dir",
                               "/tmp/x",      "--controls", "touch",          "--window", "800x600",
                               "--stats",     "--no-vsync", "--bench-render", "50000",    "--trace-bots",
                               "--frame-log", "frames.txt"});
    // An assertion rather than an expectation: the dereferences of frames and seconds below need
    // both to be set, which a refused line does not promise.
    ASSERT_EQ(r.error, "");
    EXPECT_TRUE(r.options.headless);
    EXPECT_EQ(r.options.scene, "Obby");
    EXPECT_EQ(*r.options.frames, 300);
    EXPECT_DOUBLE_EQ(*r.options.seconds, 2.5);
    EXPECT_EQ(r.options.seed, 42u);
    EXPECT_EQ(r.options.dataDir, "/tmp/x");
    EXPECT_EQ(r.options.controls, "touch");
    EXPECT_EQ(r.options.windowWidth, 800);
    EXPECT_EQ(r.options.windowHeight, 600);
    EXPECT_TRUE(r.options.stats);
    EXPECT_TRUE(r.options.traceBots);
    // The switch is negative, so giving it turns the field off.
    EXPECT_FALSE(r.options.vsync);
    EXPECT_EQ(r.options.benchRender, 50000);
    EXPECT_EQ(r.options.frameLog, "frames.txt");
}

TEST(CommandLineTest, RefusesBadArgumentsWithAMessageNamingThem) {
    // The rows cover values that are missing, empty, malformed or out of range, an unknown option,
    // and two options naming one file. Spellings such as nan and inf are valid to the usual number
    // parsers, so they need a refusal of their own. Where --headless follows --frame-log, the next
    // option must not be swallowed as the file name.
    const std::vector<std::vector<std::string>> bad{{"--frames", "abc"},
                                                    {"--frames"},
                                                    {"--frames", "-3"},
                                                    {"--seed", "x"},
                                                    {"--controls", "gamepad"},
                                                    {"--window", "12"},
                                                    {"--scene"},
                                                    {"--scene", ""},
                                                    {"--bogus"},
                                                    {"--seconds", "nan"},
                                                    {"--seconds", "inf"},
                                                    {"--seconds", "-inf"},
                                                    {"--seconds", "infinity"},
                                                    {"--seconds", "1e300"},
                                                    {"--seconds", "1e10"},
                                                    {"--seconds", "-0.5"},
                                                    {"--bench-render", "0"},
                                                    {"--bench-render"},
                                                    {"--frame-log"},
                                                    {"--frame-log", "--headless"},
                                                    {"--frame-log", ""},
                                                    // The log would wipe a file the run reads or writes.
                                                    {"--frame-log", "s.txt", "--input-script", "s.txt"},
                                                    {"--replay", "r.vgr", "--frame-log", "r.vgr"},
                                                    {"--frame-log", "a.png", "--screenshot", "a.png"}};
    for (const auto& args : bad) {
        auto r = ParseCommandLine(args);
        // Some rows hold a single argument, so args[1] is read only after a size check.
        EXPECT_NE(r.error, "") << args[0] << " " << (args.size() > 1 ? args[1] : "");
    }
    // find returns npos when the text is absent, so this demands that the message repeats the bad
    // value.
    EXPECT_NE(ParseCommandLine({"--frames", "abc"}).error.find("abc"), std::string::npos);
    EXPECT_NE(ParseCommandLine({"--seconds", "inf"}).error.find("'inf'"), std::string::npos);
    // The longest countable span is still taken.
    EXPECT_EQ(ParseCommandLine({"--seconds", "1e9"}).error, "");
}

}  // namespace
}  // namespace vg::app
