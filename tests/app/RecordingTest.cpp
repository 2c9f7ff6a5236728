// A recording's header fills in what the command line leaves out, its checks count only for frames
// it finished, and a damaged header is refused naming the file and line.
#include <gtest/gtest.h>

#include <string>

#include "app/CommandLine.h"
#include "app/Recording.h"
#include "engine/core/Errors.h"

namespace vg::app {
namespace {

// Builds the top of a recording: the line that identifies the format, then the settings.
// HeaderLines returns bare lines, so the comment sign and the newline are added here. The true
// argument comes back as touch controls in the test below.
std::string Header() {
    std::string text = "# voxelgard recording\n";
    for (const std::string& line : Recording::HeaderLines("Obby", 42, true, 800, 600))
        text += "# " + line + "\n";
    return text;
}

TEST(RecordingTest, TheHeaderFillsInWhatTheCommandLineLeavesOut) {
    // The step lines finish frames 0 and 1. The first check names frame 1, which is finished; the
    // second names frame 2, which has no step line.
    const std::string text = Header() + "0f key down W\n0f step 0.016666668\n# " +
                             Recording::CheckLine({1, 1, 0xabcdef0123456789ull}) +
                             "\n1f step 0.016666668\n# " + Recording::CheckLine({2, 2, 7}) + "\n";
    Recording r = Recording::Parse(text, "rec.txt");
    Options plain;
    r.FillIn(plain);
    EXPECT_EQ(plain.scene, "Obby");
    EXPECT_EQ(plain.seed, 42u);
    EXPECT_EQ(plain.controls, "touch");
    EXPECT_EQ(plain.windowWidth, 800);
    EXPECT_EQ(plain.windowHeight, 600);

    // The same recording now meets a command line that gives these settings itself, and FillIn
    // must leave them as they are.
    ParseResult given = ParseCommandLine({"--replay", "rec.txt", "--scene", "Sandbox", "--seed", "0",
                                          "--controls", "keyboard", "--window", "640x360"});
    ASSERT_EQ(given.error, "");
    r.FillIn(given.options);
    EXPECT_EQ(given.options.scene, "Sandbox");
    // Zero was given, not left out, so FillIn cannot take a zero seed as a sign that the option is
    // missing.
    EXPECT_EQ(given.options.seed, 0u);
    EXPECT_EQ(given.options.controls, "keyboard");
    EXPECT_EQ(given.options.windowWidth, 640);

    // The check of frame 2 came after the last finished frame (1): it is no promise.
    ASSERT_EQ(r.Checks().size(), 1u);
    EXPECT_EQ(r.Checks().at(1).checksum, 0xabcdef0123456789ull);
    EXPECT_EQ(r.Checks().at(1).second, 1);
}

TEST(RecordingTest, ADamagedRecordingIsRefusedNamingFileAndLine) {
    struct Case {
        std::string text;
        std::string message;
    };
    // A finished frame follows the bad header lines, so that the header is the fault reported and
    // not the lack of a whole frame.
    const std::string frame = "0f step 0.016666668\n";
    // Messages are compared in full. Lines count from 1 with the format line first, so a bad
    // second line reports rec.txt:2, and the check that follows a step line reports rec.txt:3.
    // Faults of the file as a whole carry no line number.
    const Case cases[] = {
        {"0.5 key down W\n", "rec.txt: not a recording (its first line is not '# voxelgard recording')"},
        {"# voxelgard recording\n# seed: -4\n" + frame,
         "rec.txt:2: bad seed '-4' (a whole non-negative number)"},
        {"# voxelgard recording\n# controls: gamepad\n" + frame,
         "rec.txt:2: bad controls 'gamepad' (touch or keyboard)"},
        {"# voxelgard recording\n# window: 10x10\n" + frame,
         "rec.txt:2: bad window '10x10' (a size like 1280x720)"},
        {"# voxelgard recording\n" + frame + "# check: second 1 frame 0 xyz\n",
         "rec.txt:3: bad check line (want '# check: second N frame F <16 hex digits>')"},
        {"# voxelgard recording\n0f key down W\n", "rec.txt: the recording holds no whole frame"},
    };
    // An accepted text is noted with ADD_FAILURE, which lets the remaining cases run.
    for (const Case& c : cases) {
        try {
            Recording::Parse(c.text, "rec.txt");
            ADD_FAILURE() << "accepted: " << c.text;
        } catch (const DataError& e) {
            EXPECT_EQ(std::string(e.what()), c.message);
        }
    }
    EXPECT_NE(ParseCommandLine({"--replay", "a.txt", "--input-script", "b.txt"}).error, "");
    // Recording into the file being replayed would overwrite the replay's own input.
    EXPECT_NE(ParseCommandLine({"--replay", "a.txt", "--record", "a.txt"}).error, "");
}

}  // namespace
}  // namespace vg::app
