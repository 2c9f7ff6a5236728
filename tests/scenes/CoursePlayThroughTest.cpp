// The whole Obby and the whole OnlyUp climb, played from the input scripts kept in docs/.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "engine/services/AdOverlay.h"
#include "engine/time/Time.h"
#include "engine/ui/Text.h"
#include "game/courses/PointTrigger.h"
#include "game/courses/PointsContainer.h"
#include "game/courses/obby/FinishTrigger.h"
#include "game/frame/components/TimeCountView.h"
#include "tests/support/AnalyticsLines.h"
#include "tests/support/CourseSession.h"

namespace vg {
namespace {

// Feeds a stored input script into a running course and watches the scene until the course timer
// stops, an ad overlay appears or this limit runs out. Play gathers what happened in a Run,
// ExpectAllInOrder judges it, and the tests then compare its time with the finish panel and the
// settings file. A course must be loaded before Play is called, because it looks up the
// checkpoints and the timer once, at its start.
constexpr float RunLimit = 90;

class CoursePlayThroughTest : public ::testing::Test {
protected:
    // The defaults describe a run that never began. Play returns them, apart from any fields
    // already filled, when the scene lacks a container or a timer, and ExpectAllInOrder then fails
    // on finished.
    struct Run {
        std::vector<int> order;  // checkpoint indices in the order they completed
        size_t points = 0;
        // Raised when an ad overlay is seen, which also ends the watch, so it tells that a death
        // happened and is no full tally.
        int deaths = 0;
        float time = 0;
        bool finished = false;
    };

    // Plays the script from the current input clock on, until the course timer stops.
    Run Play(const std::string& scriptName, float startDelay) {
        std::ifstream file(test::CourseSession::DocsScript(scriptName));
        std::stringstream text;
        text << file.rdbuf();
        // The script counts from the start of a run: move it on to now, plus the delay.
        double now = session.In().Now() + startDelay;
        // Rebuilds the script with absolute times. With now at 10, the line "1.5 rest" becomes
        // "11.500000 rest": the number is replaced, and the tail is copied from the space on.
        std::string shifted;
        std::istringstream lines(text.str());
        for (std::string line; std::getline(lines, line);) {
            // Blank lines and # comments hold no time, and std::stod would throw on them.
            if (line.empty() || line[0] == '#')
                continue;
            // Each remaining line must start with a number and contain a space. Without a space,
            // find gives npos and the second substr throws.
            size_t space = line.find(' ');
            shifted += std::to_string(std::stod(line.substr(0, space)) + now) + line.substr(space) + "\n";
        }
        // The input is handed a plain pointer, so the script lives in the fixture and not in a
        // local of Play. A second Play destroys the first script here, after RemoveFeed has
        // detached it.
        script = std::make_unique<InputScript>(InputScript::Parse(shifted, scriptName));
        session.In().AddFeed(script.get());

        Run run;
        Scene& scene = session.GetScene();
        auto* container = scene.FindObjectOfType<PointsContainer>();
        auto* timer = scene.FindObjectOfType<TimeCountView>();
        EXPECT_NE(container, nullptr);
        EXPECT_NE(timer, nullptr);
        if (!container || !timer)
            return run;
        run.points = container->Points().size();
        // Marks the checkpoints already recorded, so each enters the order once although the
        // condition is checked again and again.
        std::vector<bool> seen(run.points, false);
        float elapsed = session.Until(
            [&] {
                // Checkpoints completed between the same two checks are recorded by index, lowest
                // first.
                for (size_t i = 0; i < run.points; ++i)
                    if (!seen[i] && container->Points()[i]->Complete()) {
                        seen[i] = true;
                        run.order.push_back(static_cast<int>(i));
                    }
                if (scene.FindObjectOfType<AdOverlay>())
                    ++run.deaths;
                return !timer->Active() || run.deaths > 0;
            },
            RunLimit);
        // Until returns a negative value when the limit runs out, so a run is finished only if the
        // watch ended in time and the timer has stopped.
        run.finished = elapsed >= 0 && !timer->Active();
        // Taken from the course timer and not from elapsed, because the saved record and the score
        // labels are compared with this value.
        run.time = timer->Value();
        // The thumbs come off the screen as the script ends.
        session.Until([&] { return script->Finished(); }, 2);
        session.In().RemoveFeed(script.get());
        return run;
    }

    // The ASSERT in here leaves only this helper; the calling test carries on with its next line.
    static void ExpectAllInOrder(const Run& run) {
        EXPECT_TRUE(run.finished);
        EXPECT_EQ(run.deaths, 0);
        ASSERT_GE(run.points, 5u);
        // With five checkpoints this is 0, 1, 2, 3, 4, so one that is skipped or taken too early
        // fails the comparison.
        std::vector<int> expected;
        for (size_t i = 0; i < run.points; ++i)
            expected.push_back(static_cast<int>(i));
        EXPECT_EQ(run.order, expected);
    }

    float SavedRecord() {
        // What the file holds, read by a store of its own.
        auto reader = SettingsStoreSqlite::Open(session.SettingsPath());
        EXPECT_TRUE(reader->HasKey("BestTimeScoreKey"));
        // The fallback of -1 cannot pass for a run's time, so a missing key also fails the
        // caller's comparison.
        return reader->GetFloat("BestTimeScoreKey", -1);
    }

    Text* Label(const char* name) {
        GameObject* object = session.GetScene().Find(name);
        return object ? object->GetComponent<Text>() : nullptr;
    }

    test::CourseSession session;
    std::unique_ptr<InputScript> script;
};

TEST_F(CoursePlayThroughTest, TheWholeObbyFinishesWithItsBestTimeSavedAndASlowerRunKeepsIt) {
    session.levelList.LoadObby();
    ASSERT_GE(session.Until(
                  [&] {
                      // No finish panel may exist before the run, so that finding one afterwards
                      // shows that the run brought it up.
                      return session.GetScene().Find("FinishPanel") == nullptr &&
                             session.GetScene().FindObjectOfType<PointsContainer>();
                  },
                  5),
              0);
    Run first = Play("obby-playthrough.txt", 0);
    ExpectAllInOrder(first);
    EXPECT_FLOAT_EQ(session.engine.GetTime().TimeScale(), 0);
    GameObject* panel = session.GetScene().Find("FinishPanel");
    ASSERT_NE(panel, nullptr);
    EXPECT_TRUE(panel->ActiveInHierarchy());
    EXPECT_NEAR(SavedRecord(), first.time, 1e-3f);
    // Formatted by the game's own converter. After a first run the best and the current score are
    // the same time.
    std::string firstText = obby::FinishTrigger::ConvertToTimeText(first.time);
    EXPECT_EQ(Label("BestScore")->GetText(), firstText);
    EXPECT_EQ(Label("CurrentScore")->GetText(), firstText);
    // Each checkpoint went to analytics as a level won, numbered in the order passed.
    std::vector<std::string> reports;
    // Searching backwards from position 0 can match only at the very start, which makes this a
    // prefix test.
    for (const std::string& name : test::EventNamesOf(session.analyticsRecord, "mobile"))
        if (name.rfind("LevelWin", 0) == 0)
            reports.push_back(name);
    ASSERT_EQ(reports.size(), first.points);
    for (size_t i = 0; i < reports.size(); ++i)
        EXPECT_EQ(reports[i], "LevelWin" + std::to_string(i + 1));

    // Again from the panel, starting three seconds late: the slower run keeps the record.
    session.Tap(*session.GetScene().Find("RestartButton"));
    // The finished scene has time scale 0 and a timer holding the whole run. Waiting for scale 1
    // and a timer under 0.1 makes sure that the next Play looks up the objects of the new run.
    ASSERT_GE(session.Until(
                  [&] {
                      return session.engine.GetTime().TimeScale() == 1 &&
                             session.GetScene().FindObjectOfType<TimeCountView>() &&
                             session.GetScene().FindObjectOfType<TimeCountView>()->Value() < 0.1f;
                  },
                  5),
              0);
    // The timer already runs while the player waits, so starting 3 late should cost about 3. The
    // check for 2.5 leaves half a second of slack.
    Run second = Play("obby-playthrough.txt", 3);
    ExpectAllInOrder(second);
    EXPECT_GT(second.time, first.time + 2.5f);
    EXPECT_NEAR(SavedRecord(), first.time, 1e-3f);
    EXPECT_EQ(Label("BestScore")->GetText(), firstText);
    EXPECT_EQ(Label("CurrentScore")->GetText(), obby::FinishTrigger::ConvertToTimeText(second.time));
}

TEST_F(CoursePlayThroughTest, TheWholeOnlyUpClimbReachesTheWinPanelHighAboveTheStart) {
    session.levelList.LoadOnlyUp();
    ASSERT_GE(
        session.Until([&] { return session.GetScene().FindObjectOfType<PointsContainer>() != nullptr; }, 5),
        0);
    // Read again after the climb, so this pointer counts on the run ending in the scene it began
    // in.
    auto* container = session.GetScene().FindObjectOfType<PointsContainer>();
    float startY = container->Points().front()->transform().Position().y;
    Run run = Play("onlyup-playthrough.txt", 0);
    ExpectAllInOrder(run);
    GameObject* panel = session.GetScene().Find("FinishPanel");
    ASSERT_NE(panel, nullptr);
    EXPECT_TRUE(panel->ActiveInHierarchy());
    EXPECT_GT(container->Points().back()->transform().Position().y - startY, 35);
    // The climb does not freeze the game, and nothing was saved as an Obby record.
    EXPECT_FLOAT_EQ(session.engine.GetTime().TimeScale(), 1);
    EXPECT_FALSE(SettingsStoreSqlite::Open(session.SettingsPath())->HasKey("BestTimeScoreKey"));
}

}  // namespace
}  // namespace vg
