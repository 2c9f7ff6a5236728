// The local ad network headless: its overlay runs in game logic, scripted taps close it, and its
// notifications come on the main thread in a real network's order.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/core/Errors.h"
#include "engine/input/Input.h"
#include "engine/services/AdNetwork.h"
#include "engine/services/AdOverlay.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace vg {
namespace {

class AdNetworkTest : public ::testing::Test {
protected:
    AdNetworkTest() {
        AdNetworkSettings settings;
        settings.interstitialSeconds = 2;
        settings.rewardedSeconds = 3;
        network = AdNetwork::Builder(engine.GetScene()).WithSettings(settings).Build();
        auto note = [this](const char* name) { return [this, name] { heard.push_back(name); }; };
        network->InterstitialShown().Subscribe(note("interstitial shown"));
        network->InterstitialClosed().Subscribe(note("interstitial closed"));
        network->RewardedShown().Subscribe(note("rewarded shown"));
        network->RewardedCompleted().Subscribe(note("rewarded completed"));
        network->RewardedClosed().Subscribe(note("rewarded closed"));
    }

    void Seconds(float seconds) { engine.RunFrames(static_cast<int>(std::lround(seconds * 60))); }
    // A scripted tap in the middle of the button, as a finger would give it.
    void Tap(Button* button) {
        ASSERT_NE(button, nullptr);
        Vector2 at = button->GetComponent<RectTransform>()->ScreenRect().Center();
        engine.GetInput().TouchBegan(5, at);
        engine.RunFrame();
        engine.GetInput().TouchEnded(5, at);
        engine.RunFrame();
    }
    static bool Shown(Button* button) { return button && button->gameObject().ActiveInHierarchy(); }

    Engine engine;
    std::unique_ptr<AdNetwork> network;
    std::vector<std::string> heard;
};

TEST_F(AdNetworkTest, AnInterstitialCountsDownThenCanBeClosedWithATap) {
    ASSERT_TRUE(network->ShowAd(AdType::Interstitial));
    // Shown comes from the main-thread queue at the start of the next frame, not inside the request.
    EXPECT_TRUE(heard.empty());
    engine.RunFrame();
    EXPECT_EQ(heard, std::vector<std::string>{"interstitial shown"});
    AdOverlay* overlay = network->Overlay();
    ASSERT_NE(overlay, nullptr);
    EXPECT_NE(engine.GetScene().Find("Title"), nullptr);
    EXPECT_EQ(engine.GetScene().Find("Title")->GetComponent<Text>()->GetText(), AdOverlay::Title);
    EXPECT_EQ(overlay->Countdown()->GetText(), "Close in 2");
    EXPECT_FALSE(Shown(overlay->CloseButton()));
    EXPECT_EQ(overlay->SkipButton(), nullptr);

    // The countdown runs on unscaled time: a paused game does not hold it.
    engine.GetTime().SetTimeScale(0);
    Seconds(1.5f);
    EXPECT_EQ(overlay->Countdown()->GetText(), "Close in 1");
    EXPECT_FALSE(Shown(overlay->CloseButton()));
    Seconds(0.6f);
    ASSERT_TRUE(Shown(overlay->CloseButton()));
    EXPECT_EQ(heard.size(), 1u);
    Tap(overlay->CloseButton());
    engine.RunFrame();
    EXPECT_EQ(heard, (std::vector<std::string>{"interstitial shown", "interstitial closed"}));
    EXPECT_EQ(network->Overlay(), nullptr);
    EXPECT_EQ(engine.GetScene().Find("AdOverlay"), nullptr);
    EXPECT_FALSE(network->Busy());
}

TEST_F(AdNetworkTest, ARewardedAdSendsShownCompletedClosedOnlyWhenWatchedToTheEnd) {
    struct Case {
        const char* name;
        float watch;  // seconds before the player closes or skips
        std::vector<std::string> expected;
    };
    const Case cases[] = {
        {"watched", 3.2f, {"rewarded shown", "rewarded completed", "rewarded closed"}},
        {"skipped", 1.0f, {"rewarded shown", "rewarded closed"}},
    };
    for (const Case& c : cases) {
        heard.clear();
        ASSERT_TRUE(network->ShowAd(AdType::Rewarded)) << c.name;
        engine.RunFrame();
        AdOverlay* overlay = network->Overlay();
        ASSERT_NE(overlay, nullptr) << c.name;
        Seconds(c.watch);
        Tap(Shown(overlay->CloseButton()) ? overlay->CloseButton() : overlay->SkipButton());
        engine.RunFrame();
        EXPECT_EQ(heard, c.expected) << c.name;
        EXPECT_FALSE(network->Busy()) << c.name;
    }
}

TEST_F(AdNetworkTest, OneAdAtATimeAndEscapeClosesOnceItMay) {
    ASSERT_TRUE(network->ShowAd(AdType::Interstitial));
    EXPECT_FALSE(network->ShowAd(AdType::Rewarded));
    engine.RunFrame();
    EXPECT_FALSE(network->ShowAd(AdType::Interstitial));
    Input& input = engine.GetInput();
    // Too early: the interstitial has no skip.
    input.SetKey(KeyCode::Escape, true);
    engine.RunFrame();
    input.SetKey(KeyCode::Escape, false);
    engine.RunFrame();
    EXPECT_NE(network->Overlay(), nullptr);
    Seconds(2.1f);
    input.SetKey(KeyCode::Escape, true);
    engine.RunFrame();
    input.SetKey(KeyCode::Escape, false);
    engine.RunFrames(2);
    EXPECT_EQ(heard, (std::vector<std::string>{"interstitial shown", "interstitial closed"}));
    EXPECT_TRUE(network->ShowAd(AdType::Rewarded));
}

TEST_F(AdNetworkTest, ANetworkGoneBeforeItsNotificationsSendsNothing) {
    network->ShowAd(AdType::Interstitial);
    network.reset();
    engine.RunFrames(3);
    EXPECT_TRUE(heard.empty());
    EXPECT_EQ(engine.GetScene().Find("AdOverlay"), nullptr);
}

}  // namespace
}  // namespace vg

namespace vg {
namespace {

// Like a real network, an interstitial does not fill again within the cap of the last one shown,
// even from a network set up anew for the next scene; rewarded ads, asked for by the player, are
// not capped.
TEST_F(AdNetworkTest, AnInterstitialFillsAtMostOnceACapAcrossNetworks) {
    auto closeTheAd = [this] {
        Seconds(2.1f);
        Tap(network->Overlay()->CloseButton());
        engine.RunFrame();
    };
    ASSERT_TRUE(network->ShowAd(AdType::Interstitial));
    engine.RunFrame();
    closeTheAd();
    EXPECT_FALSE(network->CanShow(AdType::Interstitial));
    EXPECT_FALSE(network->ShowAd(AdType::Interstitial)) << "no fill within the minute";
    EXPECT_TRUE(network->ShowAd(AdType::Rewarded));
    engine.RunFrame();
    Seconds(3.2f);
    Tap(network->Overlay()->CloseButton());
    engine.RunFrame();

    // The next scene's network remembers the last interstitial too.
    AdNetworkSettings settings;
    settings.interstitialSeconds = 2;
    network = AdNetwork::Builder(engine.GetScene()).WithSettings(settings).Build();
    EXPECT_FALSE(network->ShowAd(AdType::Interstitial));
    Seconds(55);
    EXPECT_TRUE(network->ShowAd(AdType::Interstitial)) << "a minute after the last one shown";

    // The cap is a setting; a bad one is refused.
    for (float bad : {-1.0f, std::nanf("")}) {
        AdNetworkSettings wrong;
        wrong.interstitialCapSeconds = bad;
        EXPECT_THROW(AdNetwork(engine.GetScene(), wrong), ArgumentOutOfRangeException) << bad;
    }
}

}  // namespace
}  // namespace vg
