/*
 * Flies a body through a trigger box and checks which enter, stay and exit messages arrive, in
 * what order and on which side. The behaviours on each object write one text line per callback
 * into the fixture's shared journal, and the tests read back only that text, filtered by the
 * listener's name. SetUp builds the area and the runner, and RunInside steps the world until the
 * two overlap. Tests that loop over cases clear the scene and the journal and call SetUp again,
 * because the fixture's pointers refer to objects of the scene just cleared.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <stdexcept>

#include "engine/core/Log.h"
#include "tests/support/PhysicsScene.h"

namespace vg::test {
namespace {

class PhysicsTriggerTest : public PhysicsScene {
public:
    // A trigger area 2 units wide around x = 5 and a body flying through it along +x.
    void SetUp() override {
        // The area spans x 4 to 6 and y 0 to 2, so the runner at y = 1 crosses its middle.
        area = Box("area", {5, 1, 0}, {2, 2, 2}, true);
        areaJournal = area->gameObject().AddComponent<Journal>(journal, "area");
        runner = Body("runner", {0, 1, 0}, {0.5f, 0.5f, 0.5f});
        // Without gravity the runner keeps its height and speed. Its front face starts at x = 0.25
        // and needs 3.75 units, 0.75 s at speed 5, to touch the area.
        runner->SetUseGravity(false);
        runner->SetVelocity({5, 0, 0});
        runnerJournal = runner->gameObject().AddComponent<Journal>(journal, "runner");
    }
    // Keeps the journal's order. A line must start with the prefix, so "area." picks what the area
    // heard and not lines that merely mention it, while a prefix without the dot also matches
    // longer names.
    std::vector<std::string> Of(const std::string& prefix) const {
        std::vector<std::string> out;
        for (const auto& line : journal)
            if (line.rfind(prefix, 0) == 0)
                out.push_back(line);
        return out;
    }
    // Runs until the runner is inside the area.
    void RunInside() {
        // The first journal line ends the wait, so the journal must be empty on entry and the
        // runner must be on its way to something that reports.
        while (journal.empty())
            Steps(1);
        // Three more steps move the runner 0.3 units deeper, far from the end of the 25-step pass,
        // so the pair is well into its stays.
        Steps(3);
    }
    // These four point into the scene and hold only until it is cleared; SetUp sets them afresh.
    BoxCollider* area = nullptr;
    Journal* areaJournal = nullptr;
    Rigidbody* runner = nullptr;
    Journal* runnerJournal = nullptr;
};

TEST_F(PhysicsTriggerTest, EnterStayAndExitArriveInOrderOnBothSides) {
    // 150 steps are 3 s, which takes the runner to x = 15, well past the area.
    Steps(150);
    // Inside while the 0.5 box overlaps 4..6: about (2 + 0.5) / 5 s = 25 steps.
    std::vector<std::string> areaLines = Of("area.");
    // One enter, at least one stay and one exit; otherwise the loop over the middle lines would
    // check nothing.
    ASSERT_GE(areaLines.size(), 3u);
    EXPECT_EQ(areaLines.front(), "area.TriggerEnter(runner)");
    EXPECT_EQ(areaLines.back(), "area.TriggerExit(runner)");
    for (size_t i = 1; i + 1 < areaLines.size(); ++i)
        EXPECT_EQ(areaLines[i], "area.TriggerStay(runner)");
    // The exit comes in the step after the last overlap, so it is left out of the count: one enter
    // and about 24 stays make 25.
    EXPECT_NEAR(static_cast<double>(areaLines.size() - 1), 25.0, 1.0);
    std::vector<std::string> runnerLines = Of("runner.");
    ASSERT_EQ(runnerLines.size(), areaLines.size());
    EXPECT_EQ(runnerLines.front(), "runner.TriggerEnter(area)");
    EXPECT_EQ(runnerLines.back(), "runner.TriggerExit(area)");
    // The trigger does not stop the body.
    EXPECT_NEAR(runner->Position().x, 5.0f * 150 * Step, 1e-3f);
}

// Each case ends a running overlap in a different way and names the side that is left to hear
// about it.
TEST_F(PhysicsTriggerTest, ExitArrivesOnceWhenTheOtherSideGoes) {
    struct Case {
        const char* what;
        std::function<void(PhysicsTriggerTest&)> leave;
        const char* survivorPrefix;
        std::string expectedExit;
    };
    const Case cases[] = {
        {"runner destroyed", [](PhysicsTriggerTest& t) { t.scene.Destroy(&t.runner->gameObject()); }, "area.",
         "area.TriggerExit(runner)"},
        {"runner collider disabled",
         [](PhysicsTriggerTest& t) { t.runner->GetComponent<BoxCollider>()->SetEnabled(false); }, "area.",
         "area.TriggerExit(runner)"},
        {"runner deactivated", [](PhysicsTriggerTest& t) { t.runner->gameObject().SetActive(false); },
         "area.", "area.TriggerExit(runner)"},
        {"area destroyed", [](PhysicsTriggerTest& t) { t.scene.Destroy(&t.area->gameObject()); }, "runner.",
         "runner.TriggerExit(area)"},
        {"area destroyed at once",
         [](PhysicsTriggerTest& t) { t.scene.DestroyImmediate(&t.area->gameObject()); }, "runner.",
         "runner.TriggerExit(area)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The scene goes first, so that anything written while it is being cleared is wiped with
        // the journal.
        scene.Clear();
        journal.clear();
        SetUp();
        RunInside();
        c.leave(*this);
        // Another 1.2 s is longer than the rest of the pass, so a second exit for the same pair
        // would have time to show up.
        Steps(60);
        std::vector<std::string> lines = Of(c.survivorPrefix);
        auto exits = std::count(lines.begin(), lines.end(), c.expectedExit);
        EXPECT_EQ(exits, 1);
        // The exit must also be the last line: no stay or new enter may follow it.
        EXPECT_EQ(lines.back(), c.expectedExit);
    }
}

// A crowd in one trigger, some joining the world before it and some after (so the trigger is first
// in some pairs and second in others): those destroyed in one frame exit once each, the others stay
// in, and when the trigger goes every one left hears it once.
TEST_F(PhysicsTriggerTest, ManyLeavingOneTriggerInAFrameEachExitOnceAndTheRestStay) {
    scene.Clear();
    journal.clear();
    std::vector<Rigidbody*> crowd;
    // The boxes are 0.2 wide and 0.3 apart, so they do not touch one another. The last, b7, is
    // centred at 19.3 + 2.1 = 21.4, still inside the pen's 19 to 22.
    auto resting = [&](int i) {
        Rigidbody* body =
            Body("b" + std::to_string(i), {19.3f + 0.3f * static_cast<float>(i), 1, 0}, {0.2f, 0.2f, 0.2f});
        body->SetUseGravity(false);
        // All eight share one listener name, so later counts tell how many bodies heard something,
        // not which.
        body->gameObject().AddComponent<Journal>(journal, "crowd");
        crowd.push_back(body);
    };
    for (int i = 0; i < 4; ++i)
        resting(i);
    BoxCollider* pen = Box("pen", {20.5f, 1, 0}, {3, 2, 2}, true);
    pen->gameObject().AddComponent<Journal>(journal, "pen");
    for (int i = 4; i < 8; ++i)
        resting(i);
    Steps(2);
    ASSERT_EQ(Of("pen.TriggerEnter").size(), 8u);
    journal.clear();
    // b0 and b3 joined before the pen and b5 and b6 after it, so both pair orders are among those
    // leaving.
    for (int i : {0, 3, 5, 6})
        scene.Destroy(&crowd[static_cast<size_t>(i)]->gameObject());
    Steps(1);
    std::vector<std::string> exits = Of("pen.TriggerExit");
    // Sorted because the order of exits within one step is not part of what is checked.
    std::sort(exits.begin(), exits.end());
    EXPECT_EQ(exits, (std::vector<std::string>{"pen.TriggerExit(b0)", "pen.TriggerExit(b3)",
                                               "pen.TriggerExit(b5)", "pen.TriggerExit(b6)"}));
    journal.clear();
    Steps(1);
    // One step gives one stay for each of the four bodies left.
    EXPECT_EQ(Of("pen.TriggerStay").size(), 4u);
    EXPECT_TRUE(Of("pen.TriggerExit").empty());
    EXPECT_TRUE(Of("pen.TriggerEnter").empty());
    journal.clear();
    scene.Destroy(&pen->gameObject());
    Steps(1);
    EXPECT_EQ(Of("crowd.TriggerExit(pen)").size(), 4u);
    journal.clear();
    Steps(2);
    EXPECT_TRUE(Of("crowd.").empty());
    // The pen has no body of its own, so only the four surviving bodies count.
    EXPECT_EQ(physics.BodyCount(), 4u);
}

// Switching the collider off ends the pair even when it is back on before the next step.
TEST_F(PhysicsTriggerTest, EnableAgainMeansEnterAgain) {
    RunInside();
    BoxCollider* box = runner->GetComponent<BoxCollider>();
    box->SetEnabled(false);
    box->SetEnabled(true);
    // Cleared after both switches, because the exit is written as soon as the collider is
    // disabled.
    journal.clear();
    Steps(1);
    EXPECT_EQ(Of("area."), (std::vector<std::string>{"area.TriggerEnter(runner)"}));
}

TEST_F(PhysicsTriggerTest, StaticTriggerIgnoresStaticBlocksAndNeedsCollidingLayers) {
    Box("pebble", {5, 0.2f, 0.7f},
        {0.2f, 0.2f, 0.2f});  // inside the area, off the path, no body: never a pair
    // With this layer pair switched off, the runner passes through the area without either side
    // hearing of it.
    physics.SetLayerCollision(GameLayers::Triggers, GameLayers::Characters, false);
    Steps(150);
    // The streamed message is evaluated only when the check fails, so front() is not called on an
    // empty journal.
    EXPECT_TRUE(journal.empty()) << journal.front();
}

TEST_F(PhysicsTriggerTest, TriggerBodyMeetsStaticSolidsAndEveryBehaviourHears) {
    // A pick-up volume on a body (both trigger) passing a block: the block's object hears it.
    runner->GetComponent<BoxCollider>()->SetIsTrigger(true);
    BoxCollider* block = Block({10, 0, 0});
    block->gameObject().AddComponent<Journal>(journal, "block");
    block->gameObject().AddComponent<Journal>(journal, "block2");
    Steps(150);
    // No dot in the prefix, so this gathers the lines of both "block" and "block2", the two
    // behaviours on the one object.
    auto lines = Of("block");
    ASSERT_GE(lines.size(), 4u);
    EXPECT_EQ(lines[0], "block.TriggerEnter(runner)");
    EXPECT_EQ(lines[1], "block2.TriggerEnter(runner)");
}

TEST_F(PhysicsTriggerTest, ChildTriggerOfABodyTellsTheBodysObjectToo) {
    // With the runner's own box off, the sensor's box is the only one that can meet the area.
    runner->GetComponent<BoxCollider>()->SetEnabled(false);
    GameObject* sensor = scene.CreateGameObject("sensor", &runner->transform());
    sensor->SetLayer(GameLayers::Characters);
    auto* sensorBox = sensor->AddComponent<BoxCollider>();
    sensorBox->SetIsTrigger(true);
    sensor->AddComponent<Journal>(journal, "sensor");
    RunInside();
    EXPECT_EQ(Of("runner.").front(), "runner.TriggerEnter(area)");
    EXPECT_EQ(Of("sensor.").front(), "sensor.TriggerEnter(area)");
    // The area is told of the object that carries the collider, not of the body above it.
    EXPECT_EQ(Of("area.").front(), "area.TriggerEnter(sensor)");
    // No step follows: the three exits must be in the journal by the time SetEnabled returns.
    sensorBox->SetEnabled(false);
    EXPECT_EQ(Of("runner.").back(), "runner.TriggerExit(area)");
    EXPECT_EQ(Of("sensor.").back(), "sensor.TriggerExit(area)");
    EXPECT_EQ(Of("area.").back(), "area.TriggerExit(sensor)");
}

// Throws or destroys from inside the physics callbacks.
class Troublemaker : public Behaviour {
public:
    // Must be set before the first enter, since calling an empty std::function throws.
    std::function<void(Collider&)> onEnter;
    void OnTriggerEnter(Collider& other) override { onEnter(other); }
};

TEST_F(PhysicsTriggerTest, FailingCallbackIsLoggedAndTheOthersStillHear) {
    auto* bad = area->gameObject().AddComponent<Troublemaker>();
    bad->onEnter = [](Collider&) { throw std::runtime_error("trap jammed"); };
    // The journal was added first; add another one after the failing behaviour.
    area->gameObject().AddComponent<Journal>(journal, "late");
    // The log's echo is shared by the whole program, so it is switched back on after the steps.
    Log::SetEcho(false);
    LogCapture capture;
    Steps(150);
    Log::SetEcho(true);
    EXPECT_TRUE(capture.Contains("trap jammed", LogLevel::Error));
    EXPECT_EQ(Of("late.").front(), "late.TriggerEnter(runner)");
    EXPECT_EQ(Of("runner.").front(), "runner.TriggerEnter(area)");
}

TEST_F(PhysicsTriggerTest, DestroyingEitherSideInsideACallbackIsSafe) {
    struct Case {
        const char* what;
        bool immediate;
        bool destroyOther;
    };
    // The last flag picks the victim: true is the runner that entered, false the area that carries
    // the killer.
    const Case cases[] = {{"defer other", false, true},
                          {"immediate other", true, true},
                          {"defer self", false, false},
                          {"immediate self", true, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        scene.Clear();
        journal.clear();
        SetUp();
        // Added to the area, before the area's journal would hear the runner's enter.
        auto* killer = area->gameObject().AddComponent<Troublemaker>();
        killer->onEnter = [this, c, killer](Collider& other) {
            GameObject* victim = c.destroyOther ? &other.gameObject() : &killer->gameObject();
            if (c.immediate)
                scene.DestroyImmediate(victim);
            else
                scene.Destroy(victim);
        };
        Steps(150);
        // The survivor hears one exit (or none when the pair ended before the enter reached it).
        std::vector<std::string> lines = Of(c.destroyOther ? "area." : "runner.");
        EXPECT_LE(
            std::count_if(lines.begin(), lines.end(),
                          [](const std::string& l) { return l.find("TriggerExit") != std::string::npos; }),
            1);
        // The pair ends in the step it began, so neither side may reach a stay.
        EXPECT_EQ(
            std::count_if(lines.begin(), lines.end(),
                          [](const std::string& l) { return l.find("TriggerStay") != std::string::npos; }),
            0);
    }
}

}  // namespace
}  // namespace vg::test
