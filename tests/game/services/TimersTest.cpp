// Play-time timers: the minute marks at their milestones, the acknowledgement, the level timer on
// scaled time, the total timer across scenes and runs.
#include <gtest/gtest.h>

#include <limits>
#include <vector>

#include "engine/Engine.h"
#include "engine/services/SettingsStoreMemory.h"
#include "game/services/LevelTimer.h"
#include "game/services/Timer.h"
#include "game/services/TotalTimer.h"
#include "tests/support/Sessions.h"

namespace vg {
namespace {

// Counts minute by minute, acknowledging each mark at once, and lists the marks.
std::vector<int> MarksUpTo(int minutes, float startTime = 0) {
    // Drives the play-time timers and checks which minutes become marks. A plain timer is ticked
    // by hand: its mark moves only at a milestone and only after Check has acknowledged the one
    // before, so this helper repeats tick, read, acknowledge. The level and total timers are
    // driven by engine frames instead, the total one with a settings store behind it. The total
    // count outlives its component, so tests that need a fresh run forget it first.
    Timer timer(startTime);
    std::vector<int> marks;
    // Four ticks of 15 s make a minute. Whole seconds add up without rounding, so each minute
    // falls exactly on a fourth tick.
    for (int i = 0; i < minutes * 4; ++i) {
        timer.Tick(15);
        if (!timer.Checked()) {
            marks.push_back(timer.Minutes());
            timer.Check();
        }
    }
    return marks;
}

TEST(TimerTest, MarksComeAtTheirMilestonesWhenEachIsAcknowledged) {
    // The step between marks grows from 1 minute to 5 after 10, to 10 after 30 and to 60 after 60.
    // The mark after 180 would be 240, beyond the 200 minutes played.
    EXPECT_EQ(MarksUpTo(200),
              (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 15, 20, 25, 30, 40, 50, 60, 120, 180}));
    // A stored 45 minutes: the first mark is 45.
    EXPECT_EQ(MarksUpTo(16, 45 * 60), (std::vector<int>{45, 55}));
}

// Asks the rule directly, so that gaps a steadily acknowledged timer never meets can be tried,
// such as 61 minutes with no mark yet.
TEST(TimerTest, MilestoneRuleByCountAndMark) {
    struct Case {
        int minutes, mark;
        bool moves;
    };
    // The distance from the last mark decides, not a round number: 11 after 10 is short of the
    // five minutes needed there, 119 after 60 is one short of an hour, and 45 after 0 moves at
    // once.
    const Case cases[] = {
        {0, 0, false},  {1, 0, true},     {10, 9, true},   {10, 10, false}, {11, 10, false},
        {15, 10, true}, {14, 10, false},  {30, 25, true},  {39, 30, false}, {40, 30, true},
        {60, 50, true}, {119, 60, false}, {120, 60, true}, {61, 0, true},   {45, 0, true},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Timer::IsMilestone(c.minutes, c.mark), c.moves) << c.minutes << " after " << c.mark;
}

TEST(TimerTest, AMarkMovesOnlyAfterThePreviousWasAcknowledged) {
    Timer timer;
    timer.Tick(59.9f);
    EXPECT_EQ(timer.Minutes(), 0);
    // With no mark yet the timer counts as acknowledged, so a caller that waits for an unchecked
    // mark reports nothing during the first minute.
    EXPECT_TRUE(timer.Checked());
    // As floats, 59.9f and 0.1f both lie a touch above their decimal values, so together they do
    // reach 60 s.
    timer.Tick(0.1f);
    EXPECT_EQ(timer.Minutes(), 1);
    EXPECT_FALSE(timer.Checked());
    timer.Tick(9 * 60);
    EXPECT_EQ(timer.Minutes(), 1) << "unreported, the mark stays";
    timer.Check();
    // A tick of no length adds no time but looks at the mark again: 600 s give 10, and marks 2 to
    // 9 are skipped for good.
    timer.Tick(0);
    EXPECT_EQ(timer.Minutes(), 10) << "after the report it jumps to the current minute";
    EXPECT_FALSE(timer.Checked());
}

TEST(LevelTimerTest, CountsScaledFrameTimeFromItsFirstFrame) {
    Engine engine;
    auto* timer =
        engine.GetScene().CreateGameObject("Timer")->AddComponent<LevelTimer>(LevelTimer::Level::Obby);
    EXPECT_EQ(timer->LevelName(), "Obby");
    // All 180 frames are needed: if the first were not counted, the sum would be about 59.7 s and
    // the minute still 0.
    engine.RunFrames(180, 1.0f / 3);  // one minute
    EXPECT_EQ(timer->Minutes(), 1);
    EXPECT_FALSE(timer->Checked());
    timer->Check();
    engine.GetTime().SetTimeScale(0);
    float before = timer->Seconds();
    engine.RunFrames(900, 1.0f / 3);
    EXPECT_EQ(timer->Seconds(), before) << "a paused game stops the count";
    engine.GetTime().SetTimeScale(1);
    // The second mark can come only because the first was acknowledged before the pause.
    engine.RunFrames(180, 1.0f / 3);
    EXPECT_EQ(timer->Minutes(), 2);
}

// Forgets the shared count on both sides of a test, so the order of tests does not matter. The
// store is declared before the session opened over it and so outlives it.
class TotalTimerTest : public ::testing::Test {
protected:
    TotalTimerTest() { TotalTimer::ForgetSharedTimer(); }
    ~TotalTimerTest() override { TotalTimer::ForgetSharedTimer(); }
    SettingsStoreMemory store;
    Engine sessionEngine;
    GameSession session{sessionEngine, test::SessionOver(store)};
};

TEST_F(TotalTimerTest, KeepsCountingAcrossScenesAndRunsThroughTheStore) {
    {
        Engine engine;
        engine.GetScene().CreateGameObject("Total")->AddComponent<TotalTimer>("TotalTimeKey");
        // 90 frames of 1/3 s are 30 s; the same again in the next scene makes the minute only if
        // the count was carried over.
        engine.RunFrames(90, 1.0f / 3);
        // The next scene's timer carries on the same count; the first one's object is gone.
        engine.GetScene().ClearForLoad();
        auto* next = engine.GetScene().CreateGameObject("Total")->AddComponent<TotalTimer>("TotalTimeKey");
        engine.RunFrames(90, 1.0f / 3);
        EXPECT_NEAR(next->Seconds(), 60, 1.0f);
        EXPECT_EQ(next->Minutes(), 1);
        EXPECT_FALSE(store.HasKey("TotalTimeKey")) << "stored only at quit";
        engine.Quit();
    }
    EXPECT_NEAR(store.GetFloat("TotalTimeKey", 0), 60, 1.0f);

    TotalTimer::ForgetSharedTimer();  // a new run
    store.SetFloat("TotalTimeKey", 45 * 60);
    Engine engine;
    auto* timer = engine.GetScene().CreateGameObject("Total")->AddComponent<TotalTimer>("TotalTimeKey");
    engine.RunFrame();
    EXPECT_EQ(timer->Minutes(), 45);
}

TEST_F(TotalTimerTest, ABadOrMissingStoredTimeStartsFromNothing) {
    for (float stored :
         {-5.0f, std::numeric_limits<float>::infinity(), std::numeric_limits<float>::quiet_NaN()}) {
        TotalTimer::ForgetSharedTimer();
        store.SetFloat("TotalTimeKey", stored);
        Engine engine;
        auto* timer = engine.GetScene().CreateGameObject("Total")->AddComponent<TotalTimer>("TotalTimeKey");
        engine.RunFrame();
        // NaN compares false with everything, so a count that had taken it in would fail here,
        // just as an infinite one would.
        EXPECT_LT(timer->Seconds(), 1) << stored;
    }
    TotalTimer::ForgetSharedTimer();
    store.DeleteAll();
    Engine engine;
    auto* timer = engine.GetScene().CreateGameObject("Total")->AddComponent<TotalTimer>("TotalTimeKey");
    engine.RunFrame();
    EXPECT_LT(timer->Seconds(), 1);
}

TEST(TotalTimerSessionTest, ANewSessionCountsFromTheStoreNotFromTheSessionBefore) {
    SettingsStoreMemory store;
    {
        Engine engine;
        GameSession session{engine, test::SessionOver(store)};
        engine.GetScene().CreateGameObject("Total")->AddComponent<TotalTimer>("TotalTimeKey");
        engine.RunFrames(90, 1.0f / 3);
    }
    // Written after the first session has ended and without forgetting the shared timer, so only
    // the change of session can make the next timer read it.
    store.SetFloat("TotalTimeKey", 5 * 60);
    Engine engine;
    GameSession session{engine, test::SessionOver(store)};
    auto* timer = engine.GetScene().CreateGameObject("Total")->AddComponent<TotalTimer>("TotalTimeKey");
    engine.RunFrame();
    EXPECT_EQ(timer->Minutes(), 5);
    // The bound is 301 s: the stored 300 and one frame. With the 30 s of the earlier session added
    // it would be passed.
    EXPECT_LT(timer->Seconds(), 5 * 60 + 1);
}

}  // namespace
}  // namespace vg
