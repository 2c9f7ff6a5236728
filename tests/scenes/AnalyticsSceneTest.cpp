// What the analytics services hear from a short play of each mode: the Obby's checkpoints, the
// minute marks of the mode and of the whole run (each once), and the run's total time stored at
// quit whichever scene the player quits from.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "engine/services/SettingsStoreMemory.h"
#include "engine/time/Time.h"
#include "game/courses/PointTrigger.h"
#include "game/courses/PointsContainer.h"
#include "game/services/LevelTimer.h"
#include "game/services/TotalTimer.h"
#include "scenes/parts/SceneIntegrations.h"
#include "tests/support/AnalyticsLines.h"
#include "tests/support/CourseSession.h"
#include "tests/support/SandboxPlay.h"

namespace vg {
namespace {

// Plays whole scenes through test sessions and compares what the two analytics services received,
// line by line and in order, with what the play should cause. The Obby is played from an input
// script up to its second checkpoint and then left standing for its first minute, the Sandbox
// simply runs for two minutes, and the last test changes scenes and quits. The total timer's count
// outlives a scene, so it is forgotten around each test.
std::vector<std::string> EventLines(const AnalyticsRecord& record, const std::string& service) {
    std::vector<std::string> lines;
    for (const auto& event : test::EventsOf(record, service))
        lines.push_back(event.dump());
    return lines;
}

class AnalyticsSceneTest : public ::testing::Test {
protected:
    void SetUp() override { TotalTimer::ForgetSharedTimer(); }
    // Runs even when an ASSERT has left the test early, so a failed play does not pass its time on
    // to the next test.
    void TearDown() override { TotalTimer::ForgetSharedTimer(); }
};

TEST_F(AnalyticsSceneTest, TheObbyReportsItsCheckpointsAndItsFirstMinuteOnce) {
    test::CourseSession session;
    session.levelList.LoadObby();
    // The scene is not taken to be there right after the load call: frames run until its
    // checkpoints can be found, and a negative result fails the test.
    ASSERT_GE(
        session.Until([&] { return session.GetScene().FindObjectOfType<PointsContainer>() != nullptr; }, 5),
        0);
    std::unique_ptr<InputScript> script = std::make_unique<InputScript>(
        InputScript::Load(test::CourseSession::DocsScript("obby-playthrough.txt")));
    // The input gets a plain pointer, so the script has to live until RemoveFeed.
    session.In().AddFeed(script.get());
    auto* points = session.GetScene().FindObjectOfType<PointsContainer>();
    auto done = [&] {
        int complete = 0;
        for (const Ref<PointTrigger>& point : points->Points())
            complete += point->Complete() ? 1 : 0;
        return complete;
    };
    // Stops the replay at two checkpoints, since exactly two wins are expected below.
    ASSERT_GE(session.Until([&] { return done() >= 2; }, 30), 0);
    session.In().RemoveFeed(script.get());
    // A key the script was holding would otherwise stay down and could walk the player off the
    // platform.
    session.In().ReleaseAll();
    // Standing on the second checkpoint's platform until a minute of play has passed.
    auto* timer = session.GetScene().FindObjectOfType<LevelTimer>();
    ASSERT_NE(timer, nullptr);
    // One second past the minute gives both timers time to report it, and the next mark at two
    // minutes is still far off.
    ASSERT_GE(session.Until([&] { return timer->Seconds() >= 61; }, 70), 0);
    EXPECT_EQ(
        EventLines(session.analyticsRecord, "mobile"),
        (std::vector<std::string>{
            R"({"service":"mobile","call":"ReportEvent","event":"LevelWin1"})",
            R"({"service":"mobile","call":"ReportEvent","event":"LevelWin2"})",
            R"({"service":"mobile","call":"ReportEvent","event":"MinutesSpentObby","parameters":{"Time":1}})",
            R"({"service":"mobile","call":"ReportEvent","event":"MinutesSpentTotal","parameters":{"Time":1}})"}));
    EXPECT_EQ(
        EventLines(session.analyticsRecord, "second"),
        (std::vector<std::string>{
            R"({"service":"second","call":"LogEvent","event":"level_end","parameters":{"level_name":"1","success":"true"}})",
            R"({"service":"second","call":"LogEvent","event":"level_end","parameters":{"level_name":"2","success":"true"}})",
            R"({"service":"second","call":"LogEvent","event":"MinutesSpentObby1"})",
            R"({"service":"second","call":"LogEvent","event":"MinutesSpentTotal1"})"}));
}

TEST_F(AnalyticsSceneTest, TheSandboxReportsEachMinuteMarkOfItsTimersOnce) {
    SettingsStoreMemory store;
    test::SandboxPlay play(store);
    // At 60 frames a second these 7230 frames are 120.5 s, half a second past the second minute.
    play.engine.RunFrames(60 * 60 * 2 + 30);
    EXPECT_EQ(test::EventNamesOf(play.Analytics(), "mobile"),
              (std::vector<std::string>{"MinutesSpentSandbox", "MinutesSpentTotal", "MinutesSpentSandbox",
                                        "MinutesSpentTotal"}));
    // The mobile names above do not tell the minutes apart; here the minute is part of the event's
    // name, so the order 1, 1, 2, 2 can be checked.
    std::vector<std::string> second;
    for (const auto& event : test::EventsOf(play.Analytics(), "second"))
        second.push_back(event["event"].get<std::string>());
    EXPECT_EQ(second, (std::vector<std::string>{"MinutesSpentSandbox1", "MinutesSpentTotal1",
                                                "MinutesSpentSandbox2", "MinutesSpentTotal2"}));
}

TEST_F(AnalyticsSceneTest, TheTotalTimeCountsEverySceneOfTheRunAndIsStoredAtQuitFromAny) {
    test::CourseSession session;
    session.levelList.LoadObby();
    session.Seconds(90);
    session.levelList.LoadMainMenu();
    session.Seconds(30);
    // The total is written at quit, so the store is read only after this.
    session.engine.Quit();
    // A missing key reads as -1, far from the expected 120, so a time that was never stored cannot
    // pass.
    float stored = session.store->GetFloat(scenes::TotalTimeSaveKey, -1);
    EXPECT_NEAR(stored, 120, 0.5f) << "the course's 90 s and the hub's 30 s";
}

}  // namespace
}  // namespace vg
