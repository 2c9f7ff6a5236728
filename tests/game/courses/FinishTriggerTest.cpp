// The finishes: the Obby's record of the best time, its time texts, and the OnlyUp win.
#include <gtest/gtest.h>

#include <cmath>
#include <optional>

#include "engine/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/services/SettingsStoreMemory.h"
#include "engine/time/Time.h"
#include "engine/ui/Text.h"
#include "game/courses/obby/FinishTrigger.h"
#include "game/courses/onlyup/FinishTrigger.h"
#include "game/frame/components/TimeCountView.h"
#include "game/frame/settings/SaveFacade.h"
#include "game/frame/settings/SaveKeys.h"
#include "game/menu/IScoreService.h"
#include "game/menu/LeaderboardSettings.h"
#include "tests/support/Sessions.h"

namespace vg {
namespace {

// Checks the board name on each report and keeps the values in order of arrival; the other calls
// do nothing.
struct RecordingScores : IScoreService {
    bool Authorized() const override { return false; }
    void OpenLeaderboard(const std::string&, int) override {}
    void Authorize() override {}
    void AddScore(const std::string& board, int value) override {
        EXPECT_EQ(board, LeaderboardSettings::LeaderboardName);
        scores.push_back(value);
    }
    std::vector<int> scores;
};

class FinishTriggerTest : public ::testing::Test {
protected:
    FinishTriggerTest() {
        // The service is held in a static setting, so the destructor takes it out again before
        // scores is destroyed; otherwise the setting would keep pointing at a dead member.
        LeaderboardSettings::UseService(&scores);
        Scene& scene = engine.GetScene();
        GameObject* hud = scene.CreateGameObject("Hud");
        auto* clock = hud->AddComponent<Text>();
        timer = hud->AddComponent<TimeCountView>(clock);
        panel = scene.CreateGameObject("Panel");
        best = scene.CreateGameObject("Best")->AddComponent<Text>();
        current = scene.CreateGameObject("Current")->AddComponent<Text>();
    }
    ~FinishTriggerTest() override { LeaderboardSettings::UseService(nullptr); }
    // Lets the course timer count to about `seconds`; answers what it shows.
    float RunFor(float seconds) {
        // The engine is counted on to step 60 frames a second. Rounding keeps a frame from being
        // lost where the float product falls just under a whole number.
        engine.RunFrames(static_cast<int>(std::lround(seconds * 60)));
        return timer->Value();
    }

    SettingsStoreMemory store;
    RecordingScores scores;
    Engine engine;
    GameSession session{engine, test::SessionOver(store)};
    TimeCountView* timer = nullptr;
    GameObject* panel = nullptr;
    Text* best = nullptr;
    Text* current = nullptr;
};

// Four runs meet four states of the record. No record and -3, which cannot be a time, both take
// the new run; 80.4 beats 95 and is saved; 95.6 does not beat 80, so the best text stays at 01:20
// while the current one shows 01:35.
TEST_F(FinishTriggerTest, TheObbyKeepsTheFastestRunShowsBothTimesAndFreezes) {
    struct Case {
        std::optional<float> record;
        float run;
        const char* bestText;
        const char* currentText;
        bool saved;
    };
    // The best time is the shortest; a missing or damaged record is replaced.
    for (Case c :
         {Case{std::nullopt, 12.7f, "00:12", "00:12", true}, Case{95.0f, 80.4f, "01:20", "01:20", true},
          Case{80.0f, 95.6f, "01:20", "01:35", false}, Case{-3.0f, 20.2f, "00:20", "00:20", true}}) {
        SCOPED_TRACE(c.run);
        // A fresh engine starts each run's clock at zero, while the panel, the texts and the store
        // are shared by the cases. That is why the old record is deleted first and Setup has to
        // hide the panel the previous finish left open.
        Engine run;
        SaveFacade::DeleteAll();
        if (c.record)
            SaveFacade::SetFloat(SaveKeys::BestTimeScoreKey, *c.record);
        GameObject* hud = run.GetScene().CreateGameObject("Hud");
        auto* time = hud->AddComponent<TimeCountView>();
        auto* finish = hud->AddComponent<obby::FinishTrigger>();
        finish->Setup(*time, *panel, *best, *current);
        EXPECT_FALSE(panel->ActiveSelf());
        run.RunFrames(static_cast<int>(std::lround(c.run * 60)));
        float seconds = time->Value();
        finish->Execute();
        EXPECT_FALSE(time->Active());
        EXPECT_TRUE(panel->ActiveSelf());
        EXPECT_FLOAT_EQ(run.GetTime().TimeScale(), 0);
        // The key is spelled out here, so renaming the stored entry would fail this check.
        EXPECT_FLOAT_EQ(SaveFacade::GetFloat("BestTimeScoreKey"), c.saved ? seconds : *c.record);
        EXPECT_EQ(best->GetText(), c.bestText);
        EXPECT_EQ(current->GetText(), c.currentText);
        run.GetTime().SetTimeScale(1);
    }
}

// 75.9 seconds is 1 minute and 15 whole seconds, and 59.99 stays at 59 instead of rounding up to a
// minute. Minutes are not folded into hours: 6005 is 100 times 60 plus 5.
TEST_F(FinishTriggerTest, TimeTextsTruncateToWholeSecondsWithTwoDigitsOrMoreMinutes) {
    struct Case {
        float seconds;
        const char* text;
    };
    for (Case c : {Case{0, "00:00"}, Case{59.99f, "00:59"}, Case{75.9f, "01:15"}, Case{6005, "100:05"}})
        EXPECT_EQ(obby::FinishTrigger::ConvertToTimeText(c.seconds), c.text) << c.seconds;
}

TEST_F(FinishTriggerTest, TheOnlyUpTopShowsTheWinPanelAndReportsThirtyOnEveryEntry) {
    auto* finish = engine.GetScene().CreateGameObject("Top")->AddComponent<onlyup::FinishTrigger>();
    finish->Setup(*timer, *panel);
    EXPECT_FALSE(panel->ActiveSelf());
    RunFor(2);
    finish->Execute();
    finish->Execute();
    EXPECT_TRUE(panel->ActiveSelf());
    EXPECT_FALSE(timer->Active());
    // Each entry reports 30, although the timer ran for about two seconds, and a second entry
    // reports again. Unlike the Obby's finish, this one leaves the time scale at 1.
    EXPECT_EQ(scores.scores, (std::vector<int>{30, 30}));
    EXPECT_FLOAT_EQ(engine.GetTime().TimeScale(), 1);
}

}  // namespace
}  // namespace vg
