// Coffee breaks over the level timer's marks: the countdown, the interstitial, the cool-down.
#include "game/sandbox/CoffeeBreak.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/Engine.h"
#include "engine/ui/Text.h"
#include "game/services/Advertisement.h"
#include "game/services/InterstitialLaunch.h"
#include "game/services/LevelTimer.h"

namespace vg {
namespace {

// The network's side: counts the interstitials asked for and never opens one, so the game runs on.
class CountingProvider final : public IAdvertisement {
public:
    // Keeps a reference to the caller's counter, which must outlive the provider; this lets a test
    // read the count after the advertisement has taken ownership.
    explicit CountingProvider(int& interstitials) : _interstitials(interstitials) {}
    // Drops its callbacks, so neither an opening nor a closing is reported back.
    void ShowInterstitialAd(OpenCallback, CloseInterstitialCallback, ErrorCallback) override {
        ++_interstitials;
    }
    void ShowRewardAd(OpenCallback, RewardCallback, CloseRewardCallback, ErrorCallback) override {}

private:
    int& _interstitials;
};

// Reports every mark at once, as the analytics source does.
class Acknowledge final : public Behaviour {
public:
    explicit Acknowledge(LevelTimer& timer) : _timer(&timer) {}
    void Update() override {
        // A mark is recorded only while it is unchecked, and Check then acknowledges it, so each
        // mark enters the list once rather than on every frame. The reference is resolved each
        // time because the timer may be gone.
        if (LevelTimer* timer = _timer.Get(); timer && !timer->Checked()) {
            marks.push_back(timer->Minutes());
            timer->Check();
        }
    }
    std::vector<int> marks;

private:
    Ref<LevelTimer> _timer;
};

class CoffeeBreakTest : public ::testing::Test {
protected:
    // Uses engine and interstitials, so both are declared before advertisement; otherwise it would
    // be built from members that are not yet initialised.
    CoffeeBreakTest() : advertisement(std::make_unique<CountingProvider>(interstitials), engine.GetTime()) {
        Scene& scene = engine.GetScene();
        GameObject* root = scene.CreateGameObject("CoffeeBreak");
        timer = root->AddComponent<LevelTimer>(LevelTimer::Level::Sandbox);
        acknowledge = root->AddComponent<Acknowledge>(*timer);
        launch = root->AddComponent<InterstitialLaunch>();
        // The launch needs its advertisement before a break can ask it for an interstitial.
        launch->Initialize(advertisement);
        view = scene.CreateGameObject("CoffeeBreakView");
        count = view->AddComponent<Text>();
        coffeeBreak = root->AddComponent<CoffeeBreak>();
        CoffeeBreak::Parts parts;
        parts.interstitialLaunch = launch;
        parts.timer = timer;
        parts.viewRoot = view;
        parts.count = count;
        coffeeBreak->Setup(parts);
    }
    // Big steps up to a little before a minute of play, then frames of a 60th of a second.
    void PlayUntilMinute(float minutes) {
        // Third-of-a-second steps stop within the last second and overshoot by at most a third, so
        // they cannot cross the mark. The fine frames that follow reach it to within about a 60th
        // of a second.
        while (timer->Seconds() < minutes * 60 - 1)
            engine.RunFrame(1.0f / 3);
        while (timer->Seconds() < minutes * 60)
            engine.RunFrame();
    }

    Engine engine;
    int interstitials = 0;
    Advertisement advertisement;
    LevelTimer* timer = nullptr;
    Acknowledge* acknowledge = nullptr;
    InterstitialLaunch* launch = nullptr;
    GameObject* view = nullptr;
    Text* count = nullptr;
    CoffeeBreak* coffeeBreak = nullptr;
};

TEST_F(CoffeeBreakTest, CountsDownFifteenSecondsAtTheFifteenMinuteMarkThenAsksForAnInterstitial) {
    EXPECT_FALSE(view->ActiveSelf()) << "hidden from the start";
    // 14.99 minutes are 899.4 seconds, just over half a second before the mark at 900.
    PlayUntilMinute(14.99f);
    EXPECT_FALSE(view->ActiveSelf());
    PlayUntilMinute(15);
    engine.RunFrame();  // the mark is read in the frame after it moved
    ASSERT_TRUE(view->ActiveSelf());
    EXPECT_EQ(coffeeBreak->LastInterstitialMinute(), 15);
    EXPECT_EQ(count->GetText(), "15") << "14.98 s left on the first frame";

    std::string lastShown;
    while (coffeeBreak->CountingDown()) {
        // Read before the frame runs, so after the loop it holds the last text shown while the
        // countdown was still active.
        lastShown = count->GetText();
        EXPECT_EQ(interstitials, 0);
        engine.RunFrame();
    }
    // The rest falls below half a second before the countdown ends, and that rounds to 0.
    EXPECT_EQ(lastShown, "0");
    EXPECT_FALSE(view->ActiveSelf());
    engine.RunFrame();  // the launch asks once its routine runs
    EXPECT_EQ(interstitials, 1);
}

TEST_F(CoffeeBreakTest, BreaksComeAtTheMarksTheCoolDownLetsThrough) {
    std::vector<int> breaks;
    int lastBreak = 0;
    // Runs past minute 180 so that the last expected break has time to count down and launch.
    // Steps of a third of a second keep three hours of play to about 33,300 frames.
    while (timer->Seconds() < 185 * 60) {
        engine.RunFrame(1.0f / 3);
        // The minute changes once per break, so comparing it with the previous value records each
        // break a single time.
        if (coffeeBreak->LastInterstitialMinute() != lastBreak) {
            lastBreak = coffeeBreak->LastInterstitialMinute();
            breaks.push_back(lastBreak);
        }
    }
    EXPECT_EQ(breaks, (std::vector<int>{15, 30, 50, 120, 180}));
    // One request for each of the five breaks, so marks held back by the cool-down asked for
    // nothing.
    EXPECT_EQ(interstitials, 5);
}

TEST_F(CoffeeBreakTest, APausedGameHoldsTheCountdown) {
    PlayUntilMinute(15);
    // Half a second of frames brings the countdown well under way before time is stopped.
    engine.RunFrames(30);
    ASSERT_TRUE(coffeeBreak->CountingDown());
    std::string shown = count->GetText();
    engine.GetTime().SetTimeScale(0);
    // At normal speed 2000 frames would be about 33 seconds, more than twice the whole countdown,
    // so a countdown that ignored the time scale would have ended.
    engine.RunFrames(2000);
    EXPECT_TRUE(coffeeBreak->CountingDown());
    EXPECT_EQ(count->GetText(), shown);
    EXPECT_EQ(interstitials, 0);
    engine.GetTime().SetTimeScale(1);
    // 902 frames cover the roughly 14.5 seconds left and leave room for the frame in which the
    // launch makes its request.
    engine.RunFrames(15 * 60 + 2);
    EXPECT_EQ(interstitials, 1);
}

TEST(CoffeeBreakViewTest, ShowsWholeSecondsRounded) {
    struct Case {
        float seconds;
        const char* text;
    };
    for (const Case& c :
         {Case{14.98f, "15"}, Case{0.5f, "1"}, Case{0.49f, "0"}, Case{0, "0"}, Case{2.5f, "3"}})
        EXPECT_EQ(CoffeeBreakView::FormatSeconds(c.seconds), c.text) << c.seconds;
}

}  // namespace
}  // namespace vg
