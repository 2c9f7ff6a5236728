// Analytics events: their names and texts, what each target makes of them, and the source's
// buttons and play-time marks.
#include <gtest/gtest.h>

#include "engine/Engine.h"
#include "engine/core/Errors.h"
#include "engine/services/MainThreadQueue.h"
#include "engine/services/SettingsStoreMemory.h"
#include "engine/ui/Button.h"
#include "game/services/LevelTimer.h"
#include "game/services/TotalTimer.h"
#include "game/services/analytics/CloudMetricaTarget.h"
#include "game/services/analytics/MetricaSource.h"
#include "game/services/analytics/MobileMetricaTarget.h"
#include "tests/support/AnalyticsLines.h"
#include "tests/support/Sessions.h"

namespace vg {
namespace {

// Checks how play events are named, put into text and delivered, first on bare events and then
// through one source whose two targets write into a shared record. A test gives the source its
// targets with Initialize, causes events by direct sends, clicks or running frames, and reads back
// what each service was told. Where buttons or timers are the cause, Setup hands them over before
// Initialize. The last test leaves the events aside and checks only that a timer keeps its
// precision at large counts.
TEST(MetricaEventTest, NamesAndTextsJoinWithoutSeparators) {
    struct Case {
        MetricaEvent event;
        const char* name;
        const char* text;
    };
    // A text is the type, the suffix and then the parameter values in their order; the keys are
    // left out. The last case shows it: A = "x" and B = 2 give "LevelWinx2", while the name stays
    // "LevelWin".
    const Case cases[] = {
        {{EventType::LevelStart, "", {{"LevelName", std::string("Obby")}}}, "LevelStart", "LevelStartObby"},
        {{EventType::MinutesSpent, "Sandbox", {{"Time", 15}}},
         "MinutesSpentSandbox",
         "MinutesSpentSandbox15"},
        {{EventType::MinutesSpent, "Total", {{"Time", 120}}}, "MinutesSpentTotal", "MinutesSpentTotal120"},
        {{EventType::LevelWin, "", {{"LevelName", 3}}}, "LevelWin", "LevelWin3"},
        {{EventType::LevelWin, "", {{"A", std::string("x")}, {"B", 2}}}, "LevelWin", "LevelWinx2"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.event.EventName, c.name);
        EXPECT_EQ(c.event.ToString(), c.text);
    }
}

// The order of the fields matters: the record and the queue are built before the services that
// take them, and the services before their targets. Destruction runs the other way, so nothing
// loses what it was built on.
class MetricaSourceTest : public ::testing::Test {
protected:
    MetricaSourceTest() {
        source = engine.GetScene().CreateGameObject("Source")->AddComponent<MetricaSource>();
    }
    // Compares whole lines, so an expected string must have its keys in the recorded order:
    // service, call, event, parameters.
    std::vector<std::string> Lines(const std::string& service) {
        std::vector<std::string> lines;
        for (const auto& event : test::EventsOf(record, service))
            lines.push_back(event.dump());
        return lines;
    }

    Engine engine;
    AnalyticsRecord record;
    MainThreadQueue queue;
    SecondAnalyticsService second{record, queue};
    MobileAnalyticsService mobile{record};
    CloudMetricaTarget cloud{second};
    MobileMetricaTarget mobileTarget{mobile};
    MetricaSource* source = nullptr;
};

TEST_F(MetricaSourceTest, EachOccasionReachesBothServicesInTheirOwnForm) {
    // The order of this list is the order of delivery, which the last check of the test relies on.
    source->Initialize({&cloud, &mobileTarget});
    source->Send(source->ObbyLevelStartId, false);
    source->Send(source->BedWarsLevelWinId, false);
    // Sent with true, this reaches the mobile service as a name with Time beside it; the two sent
    // with false arrive there as joined text alone.
    source->Send(MetricaEvent(EventType::MinutesSpent, "Obby", {{"Time", 5}}), true);
    EXPECT_EQ(
        Lines("mobile"),
        (std::vector<std::string>{
            R"({"service":"mobile","call":"ReportEvent","event":"LevelStartObby"})",
            R"({"service":"mobile","call":"ReportEvent","event":"LevelWinBedWars"})",
            R"({"service":"mobile","call":"ReportEvent","event":"MinutesSpentObby","parameters":{"Time":5}})"}));
    EXPECT_EQ(
        Lines("second"),
        (std::vector<std::string>{
            R"({"service":"second","call":"LogEvent","event":"level_start","parameters":{"level_name":"Obby"}})",
            R"({"service":"second","call":"LogEvent","event":"level_end","parameters":{"level_name":"BedWars","success":"true"}})",
            R"({"service":"second","call":"LogEvent","event":"MinutesSpentObby5"})"}));
    // The cloud service is told first.
    EXPECT_NE(record.Lines().front().find("second"), std::string::npos);
}

TEST_F(MetricaSourceTest, ASecondInitializeIsRefused) {
    source->Initialize({&cloud});
    // A try block instead of EXPECT_THROW, because the message is compared to the letter as well.
    try {
        source->Initialize({&mobileTarget});
        FAIL() << "a second Initialize must throw";
    } catch (const InvalidOperationException& e) {
        EXPECT_STREQ(e.what(), "_metricaTargets cant be Initialized 2 times");
    }
}

TEST_F(MetricaSourceTest, ButtonsSendWhileEnabledAndTwoClicksSendTwice) {
    auto* win = engine.GetScene().CreateGameObject("Win")->AddComponent<Button>();
    auto* start = engine.GetScene().CreateGameObject("Start")->AddComponent<Button>();
    MetricaSource::Parts parts;
    parts.obbyWinLevelButtons = {win};
    parts.sandboxStartLevelButton = start;
    source->Setup(parts);
    source->Initialize({&mobileTarget});
    engine.RunFrame();
    win->OnClick().Invoke();
    win->OnClick().Invoke();
    start->OnClick().Invoke();
    // Four clicks are made in all but three events are expected: the click after this line must
    // add nothing.
    source->SetEnabled(false);
    start->OnClick().Invoke();
    EXPECT_EQ(test::EventNamesOf(record, "mobile"),
              (std::vector<std::string>{"LevelWinObby", "LevelWinObby", "LevelStartSandbox"}));
}

TEST_F(MetricaSourceTest, EveryMilestoneOfBothTimersIsReportedOnce) {
    SettingsStoreMemory store;
    GameSession session(engine, test::SessionOver(store));
    GameObject* timers = engine.GetScene().CreateGameObject("Timers");
    auto* level = timers->AddComponent<LevelTimer>(LevelTimer::Level::Obby);
    // The total count is shared beyond one component, so time left by an earlier test would shift
    // the marks expected below.
    TotalTimer::ForgetSharedTimer();
    auto* total = timers->AddComponent<TotalTimer>("TotalTimeSaveKey");
    MetricaSource::Parts parts;
    parts.levelTimer = level;
    parts.totalTimer = total;
    source->Setup(parts);
    source->Initialize({&mobileTarget});
    // 43200 frames of 1/60 s are 720 s: past the mark at 10 and short of the one at 15, so minutes
    // 11 and 12 must bring no event.
    engine.RunFrames(60 * 60 * 12, 1.0f / 60);  // twelve minutes
    std::vector<std::string> expected;
    // Both timers reach a minute together, and the level's event is expected before the total's.
    for (int minute : {1, 2, 3, 4, 5, 6, 7, 8, 9, 10}) {
        expected.push_back("MinutesSpentObby" + std::to_string(minute));
        expected.push_back("MinutesSpentTotal" + std::to_string(minute));
    }
    std::vector<std::string> texts;
    for (const auto& event : test::EventsOf(record, "mobile"))
        texts.push_back(event["event"].get<std::string>() +
                        std::to_string(event["parameters"]["Time"].get<int>()));
    EXPECT_EQ(texts, expected);
    TotalTimer::ForgetSharedTimer();
}

TEST(TimerTest, AMinuteStillCountsAsAMinuteAfterDaysOfPlay) {
    // Past 2^17 s a float sum of 1/60 s frames falls behind, past 2^19 s it stops.
    for (float start : {0.0f, 131072.0f, 1048576.0f}) {
        Timer timer(start);
        for (int frame = 0; frame < 3600; ++frame)
            timer.Tick(1.0f / 60);
        // Near 2^20 s neighbouring floats lie 1/8 s apart, so the returned time alone can be 1/16
        // s off; 0.2 leaves room for that. A plain float sum fails by far: from 2^17 s each frame
        // would round to 1/64 s and give 56.25 s.
        EXPECT_NEAR(timer.Time() - start, 60.0f, 0.2f) << "from " << start << " s";
    }
}

}  // namespace
}  // namespace vg
