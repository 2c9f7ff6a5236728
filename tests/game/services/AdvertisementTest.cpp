// The advertisement guard over a scripted provider, and over the local ad network in a real engine.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/audio/AudioDeviceNull.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/services/AdNetwork.h"
#include "engine/services/AdOverlay.h"
#include "engine/time/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "game/frame/audio/PauseAudio.h"
#include "game/services/Advertisement.h"
#include "game/services/InterstitialLaunch.h"
#include "game/services/MediationReward.h"
#include "game/services/MockReward.h"

namespace vg {
namespace {

// A provider the test drives: it keeps the callbacks of each request so the test can play the
// network's part.
class ScriptedProvider final : public IAdvertisement {
public:
    // One type serves both kinds of ad. An interstitial leaves rewarded and closeReward empty, and
    // a rewarded ad leaves closeInterstitial empty, so a test must call only the callbacks that
    // belong to the kind it asked for.
    struct Request {
        OpenCallback open;
        RewardCallback rewarded;
        CloseInterstitialCallback closeInterstitial;
        CloseRewardCallback closeReward;
        ErrorCallback error;
    };
    void ShowInterstitialAd(OpenCallback open, CloseInterstitialCallback close,
                            ErrorCallback error) override {
        requests.push_back({std::move(open), {}, std::move(close), {}, std::move(error)});
    }
    void ShowRewardAd(OpenCallback open, RewardCallback rewarded, CloseRewardCallback close,
                      ErrorCallback error) override {
        requests.push_back({std::move(open), std::move(rewarded), {}, std::move(close), std::move(error)});
    }
    // Nothing opens or closes until a test calls one of these callbacks. A reference to an element
    // may dangle after the next request, because the vector can move its contents when it grows.
    std::vector<Request> requests;
};

// Pause is process-wide: each test starts and ends with sound running and no device.
void ResetPause() {
    // The audio is detached first. Fixture destructors call this while their AudioSystem member
    // still exists, so the process-wide pause is not left pointing at a destroyed one.
    PauseAudio::UseAudio(nullptr);
    // Two calls, because a test can leave two pauses behind, one from an ad and one from the
    // background. Calling it with nothing paused has to be harmless, as it also runs before each
    // test.
    PauseAudio::Unpause();
    PauseAudio::Unpause();
}

class AdvertisementTest : public ::testing::Test {
protected:
    AdvertisementTest() {
        ResetPause();
        // Must follow ResetPause, which detaches any audio.
        PauseAudio::UseAudio(&audio);
        auto owned = std::make_unique<ScriptedProvider>();
        // The raw pointer is taken before ownership moves into the Advertisement. It stays usable
        // only as long as that object lives.
        provider = owned.get();
        advertisement = std::make_unique<Advertisement>(std::move(owned), time);
    }
    ~AdvertisementTest() override { ResetPause(); }

    bool GamePaused() const { return time.TimeScale() == 0; }
    // Asks both the process-wide flag and the audio system itself, so a pause that never reached
    // the audio does not pass as one.
    bool SoundPaused() const { return PauseAudio::Paused() && audio.Paused(); }

    AudioDeviceNull device;
    AudioSystem audio{&device};
    Time time;
    ScriptedProvider* provider = nullptr;
    // Declared after the time and audio it works with, so it is destroyed before them.
    std::unique_ptr<Advertisement> advertisement;
    std::vector<std::string> calls;
};

TEST_F(AdvertisementTest, ASecondRequestWhileAnAdIsOpenIsRefused) {
    advertisement->ShowInterstitialAd();
    // Not open yet: a second request in the same frame still reaches the provider.
    advertisement->ShowRewardAd();
    // The guard closes when an ad opens, not when it is requested, so both requests got through.
    ASSERT_EQ(provider->requests.size(), 2u);
    provider->requests[0].open();
    advertisement->ShowInterstitialAd([this] { calls.push_back("open"); });
    advertisement->ShowRewardAd({}, [this] { calls.push_back("reward"); });
    // The refused requests neither reach the provider nor call back, not even with an error.
    EXPECT_EQ(provider->requests.size(), 2u);
    EXPECT_TRUE(calls.empty());
    // Closing the open ad lifts the guard, although the second request was never opened or closed.
    provider->requests[0].closeInterstitial(true);
    advertisement->ShowInterstitialAd();
    EXPECT_EQ(provider->requests.size(), 3u);
}

TEST_F(AdvertisementTest, GameAndSoundPauseWhileOpenAndComeBackAfter) {
    struct Case {
        const char* name;
        bool rewarded;
        // The provider's notifications after open: 'c' closed, 'r' rewarded, 'e' error.
        const char* after;
        std::vector<std::string> expected;
        bool soundPausedAfter;
    };
    const Case cases[] = {
        {"interstitial closed", false, "c", {"open", "close 1"}, false},
        {"rewarded watched", true, "rc", {"open", "reward", "close"}, false},
        {"rewarded closed early", true, "c", {"open", "close"}, false},
        // A failure leaves the sound as it was; the game runs again.
        {"interstitial failed", false, "e", {"open", "error broken"}, true},
    };
    for (const Case& c : cases) {
        // The failed case ends with the sound still paused, so each case starts from a reset. The
        // reset also detaches the audio, which is why it is attached again.
        ResetPause();
        PauseAudio::UseAudio(&audio);
        calls.clear();
        provider->requests.clear();
        auto open = [this] { calls.push_back("open"); };
        auto error = [this](const std::string& e) { calls.push_back("error " + e); };
        if (c.rewarded)
            advertisement->ShowRewardAd(
                open, [this] { calls.push_back("reward"); }, [this] { calls.push_back("close"); }, error);
        else
            advertisement->ShowInterstitialAd(
                open, [this](bool shown) { calls.push_back(shown ? "close 1" : "close 0"); }, error);
        ASSERT_EQ(provider->requests.size(), 1u) << c.name;
        // Asking for an ad does not stop the game yet; the pause comes with the open notification.
        EXPECT_FALSE(GamePaused()) << c.name;
        ScriptedProvider::Request& request = provider->requests[0];
        request.open();
        EXPECT_TRUE(advertisement->Active()) << c.name;
        EXPECT_TRUE(GamePaused()) << c.name;
        EXPECT_TRUE(SoundPaused()) << c.name;
        for (const char* step = c.after; *step; ++step) {
            if (*step == 'r')
                request.rewarded();
            if (*step == 'c')
                c.rewarded ? request.closeReward() : request.closeInterstitial(true);
            if (*step == 'e')
                request.error("broken");
            // Checked after each step and not only at the end: in "rc" the reward alone already
            // sets the game running, and the close that follows must not stop it again.
            EXPECT_FALSE(GamePaused()) << c.name;
        }
        EXPECT_FALSE(advertisement->Active()) << c.name;
        // Only the failed case expects the sound to stay paused, even though its game runs again
        // and the guard is free.
        EXPECT_EQ(SoundPaused(), c.soundPausedAfter) << c.name;
        EXPECT_EQ(calls, c.expected) << c.name;
    }
}

TEST_F(AdvertisementTest, TheBackgroundPauseOutlastsAnAdThatRewardsAndCloses) {
    advertisement->ShowRewardAd();
    provider->requests[0].open();
    PauseAudio::Pause();  // the app went to the background during the ad
    // Two pauses are outstanding here, one from the ad and one from the background. Reward and
    // close together may take back just the ad's own. If each took one back, the sound would start
    // while the app is still in the background.
    provider->requests[0].rewarded();
    provider->requests[0].closeReward();
    EXPECT_TRUE(SoundPaused());
    PauseAudio::Unpause();  // back in front
    EXPECT_FALSE(SoundPaused());
}

TEST_F(AdvertisementTest, TheMockProviderOpensAndClosesAtOnce) {
    LogCapture log;
    // Uses the fixture's time, so GamePaused also watches this second guard.
    Advertisement mock(std::make_unique<MockReward>(), time);
    bool closed = false;
    mock.ShowInterstitialAd({}, [&](bool shown) { closed = shown; });
    // No frame has run since the request: the mock calls back from inside ShowInterstitialAd, so
    // both open and close are already over.
    EXPECT_TRUE(closed);
    EXPECT_FALSE(GamePaused());
    EXPECT_FALSE(SoundPaused());
    EXPECT_TRUE(log.Contains("Interstitial shown"));
}

// The guard over the real provider and the local network, in a running engine.
class MediationRewardTest : public ::testing::Test {
protected:
    MediationRewardTest() {
        ResetPause();
        PauseAudio::UseAudio(&audio);
        AdNetworkSettings settings;
        // Short durations keep the simulated waits small. The waits in the tests depend on them:
        // 1.1 seconds passes an interstitial, 2.2 passes a rewarded ad, and 0.5 ends one early.
        settings.interstitialSeconds = 1;
        settings.rewardedSeconds = 2;
        auto provider = std::make_unique<MediationReward>(
            AdNetwork::Builder(engine.GetScene()).WithSettings(settings).Build());
        // Both pointers are taken before the provider moves into the Advertisement, which owns it
        // from then on.
        network = &provider->Manager();
        mediation = provider.get();
        advertisement = std::make_unique<Advertisement>(std::move(provider), engine.GetTime());
    }
    ~MediationRewardTest() override { ResetPause(); }

    // Counts 60 frames to a second, so 0.5 gives 30 frames and 2.2 gives 132. Rounding keeps a
    // product slightly below a whole number from losing a frame.
    void Seconds(float seconds) { engine.RunFrames(static_cast<int>(std::lround(seconds * 60))); }
    // Goes through the real touch input: press at the centre of the button, one frame, release,
    // then two frames for the click to take effect. A failed assertion here leaves Tap but not the
    // test that called it.
    void Tap(Button* button) {
        ASSERT_TRUE(button && button->gameObject().ActiveInHierarchy());
        Vector2 at = button->GetComponent<RectTransform>()->ScreenRect().Center();
        engine.GetInput().TouchBegan(3, at);
        engine.RunFrame();
        engine.GetInput().TouchEnded(3, at);
        engine.RunFrames(2);
    }
    bool Paused() { return engine.GetTime().TimeScale() == 0 && PauseAudio::Paused(); }

    AudioDeviceNull device;
    AudioSystem audio{&device};
    Engine engine;
    AdNetwork* network = nullptr;
    MediationReward* mediation = nullptr;
    // Declared after the engine, because it uses the engine's time and scene and has to be
    // destroyed first.
    std::unique_ptr<Advertisement> advertisement;
    std::vector<std::string> calls;
};

TEST_F(MediationRewardTest, ARewardedAdClosedEarlyGrantsNothingAndOneWatchedGrantsOnce) {
    struct Case {
        const char* name;
        float watch;
        std::vector<std::string> expected;
    };
    for (Case c :
         {Case{"skipped", 0.5f, {"open", "close"}}, Case{"watched", 2.2f, {"open", "reward", "close"}}}) {
        calls.clear();
        advertisement->ShowRewardAd([this] { calls.push_back("open"); },
                                    [this] { calls.push_back("reward"); },
                                    [this] { calls.push_back("close"); });
        // The overlay is looked up only after a frame has run.
        engine.RunFrame();
        ASSERT_NE(network->Overlay(), nullptr) << c.name;
        EXPECT_TRUE(Paused()) << c.name;
        Seconds(c.watch);
        AdOverlay* overlay = network->Overlay();
        // After 0.5 of the 2 seconds the ad cannot be closed yet, so Skip is tapped and no reward
        // comes. After 2.2 seconds the close button is used and the reward has been given once.
        Tap(overlay->CanClose() ? overlay->CloseButton() : overlay->SkipButton());
        EXPECT_EQ(calls, c.expected) << c.name;
        EXPECT_FALSE(Paused()) << c.name;
        EXPECT_FALSE(advertisement->Active()) << c.name;
    }
}

TEST_F(MediationRewardTest, ALaunchBeforeTheAdvertisementArrivesShowsItOnceHandedOver) {
    // An empty behaviour whose one job is to run the coroutine.
    class Caller final : public Behaviour {};
    GameObject* object = engine.GetScene().CreateGameObject("Launch");
    auto* launch = object->AddComponent<InterstitialLaunch>();
    // Started on purpose before Initialize. The coroutine has to wait through the next five frames
    // without showing anything and go on once the advertisement is handed over.
    object->AddComponent<Caller>()->StartCoroutine(launch->Execute());
    engine.RunFrames(5);
    EXPECT_EQ(network->Overlay(), nullptr);
    launch->Initialize(*advertisement);
    engine.RunFrames(3);
    ASSERT_NE(network->Overlay(), nullptr);
    EXPECT_TRUE(Paused());
    // A request while it is open is dropped by the guard.
    advertisement->ShowInterstitialAd([this] { calls.push_back("second"); });
    // Just past the 1 second set for interstitials, so the close button can be used.
    Seconds(1.1f);
    Tap(network->Overlay()->CloseButton());
    EXPECT_FALSE(Paused());
    EXPECT_TRUE(calls.empty());
    EXPECT_EQ(network->Overlay(), nullptr);
}

// An ad whose scene went away sends no notifications: what its request was waiting for must not
// fire a second time at the end of the next ad.
TEST_F(MediationRewardTest, AnAdLostWithItsSceneLeavesNothingWaitingOnTheNext) {
    // Makes a callback that notes its label. The label is captured as a pointer, which is fine for
    // the string literals passed here.
    auto record = [this](const char* what) { return [this, what] { calls.push_back(what); }; };
    // Calls the provider directly and not through the guard. The lost ad never reports a close, so
    // the guard would still hold it as open and refuse the second request.
    mediation->ShowRewardAd(record("open lost"), record("reward lost"), record("close lost"), {});
    engine.RunFrame();
    ASSERT_NE(network->Overlay(), nullptr);
    engine.GetScene().DestroyImmediate(&network->Overlay()->gameObject());
    // The network has to notice by itself that its overlay is gone; if it stayed busy, the next
    // request could not open.
    ASSERT_FALSE(network->Busy());

    mediation->ShowRewardAd(record("open"), record("reward"), record("close"), {});
    engine.RunFrame();
    ASSERT_NE(network->Overlay(), nullptr);
    Seconds(2.2f);
    AdOverlay* overlay = network->Overlay();
    Tap(overlay->CanClose() ? overlay->CloseButton() : overlay->SkipButton());
    // The first ad did open, so "open lost" is expected once. Its reward and close must not turn
    // up when the second ad ends.
    EXPECT_EQ(calls, (std::vector<std::string>{"open lost", "open", "reward", "close"}));
}

}  // namespace
}  // namespace vg
