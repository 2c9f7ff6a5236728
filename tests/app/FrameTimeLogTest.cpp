/*
 * Feeds frames with known wall-clock and CPU times to a FrameTimeLog and checks the summary it
 * makes of them. The last argument of Add marks a load frame, which is counted and timed apart
 * from the play frames. A second test checks that a log whose file cannot be created throws from
 * its constructor.
 */
#include "app/FrameTimeLog.h"

#include <gtest/gtest.h>

#include "engine/core/Errors.h"
#include "tests/support/TempDir.h"

namespace vg::app {
namespace {

// The summary the hitch figures are read from: medians of odd and even counts, the worst frame by
// wall-clock and by CPU time apart, and load frames kept out of both.
TEST(FrameTimeLogTest, SummarisesThePlayFramesAndKeepsTheLoadsApart) {
    struct Case {
        std::vector<double> wall, cpu;
        double median, worst;
        long worstFrame;
        double cpuMedian, cpuWorst;
        long cpuWorstFrame;
    };
    // In the second row the wall times sort to 5, 6, 8, 9, so the median is (6 + 8) / 2 = 7 and
    // the worst is 9 in frame 2, while the CPU times peak at 4 in frame 4.
    const Case cases[] = {
        {{5, 7, 6}, {4, 4, 9}, 6, 7, 2, 4, 9, 3},
        {{5, 9, 6, 8}, {1, 2, 3, 4}, 7, 9, 2, 2.5, 4, 4},
        {{4}, {3}, 4, 4, 1, 3, 3, 1},
    };
    for (const Case& c : cases) {
        test::TempDir dir;
        FrameTimeLog log(dir / "frames.txt");
        log.Add(0, 900, 850, 0, "Sandbox", true);
        // Play frames are numbered from 1, because frame 0 is the load above; worstFrame is
        // therefore the index in the row plus one.
        for (size_t i = 0; i < c.wall.size(); ++i)
            log.Add(static_cast<long>(i) + 1, c.wall[i], c.cpu[i], 0.1 * static_cast<double>(i), "Sandbox",
                    false);
        // The loads are far slower than the play frames, so one leaking into the play figures
        // would show up as the worst frame.
        log.Add(99, 400, 390, 1, "MainMenu", true);
        const FrameTimeLog::Summary s = log.Summarize();
        EXPECT_EQ(s.frames, static_cast<long>(c.wall.size()));
        EXPECT_DOUBLE_EQ(s.wall.medianMs, c.median);
        EXPECT_DOUBLE_EQ(s.wall.worstMs, c.worst);
        EXPECT_EQ(s.wall.worstFrame, c.worstFrame);
        EXPECT_DOUBLE_EQ(s.cpu.medianMs, c.cpuMedian);
        EXPECT_DOUBLE_EQ(s.cpu.worstMs, c.cpuWorst);
        EXPECT_EQ(s.cpu.worstFrame, c.cpuWorstFrame);
        EXPECT_EQ(s.loadFrames, 2);
        EXPECT_DOUBLE_EQ(s.worstLoadMs, 900);
    }
}

TEST(FrameTimeLogTest, AFileThatCannotBeWrittenIsRefusedNamingIt) {
    test::TempDir dir;
    try {
        // The parent folder does not exist, and the error has to come from the constructor, before
        // a frame is added.
        FrameTimeLog log(dir / "no-such-folder/frames.txt");
        FAIL() << "no error";
    } catch (const DataError& e) {
        EXPECT_NE(std::string(e.what()).find(dir / "no-such-folder/frames.txt"), std::string::npos)
            << e.what();
    }
}

}  // namespace
}  // namespace vg::app
