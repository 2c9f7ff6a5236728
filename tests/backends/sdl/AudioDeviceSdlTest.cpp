/*
 * Plays short synthesised tones on AudioDeviceSdl and asks the device which voices are playing or
 * paused. One test goes through AudioSystem, the others call the device directly with voice
 * numbers of their own. The fixture opens a new device for each test and closes it afterwards.
 */
#include "backends/sdl/AudioDeviceSdl.h"

#include <gtest/gtest.h>

#include <cstdlib>

#include "engine/audio/AudioSystem.h"
#include "engine/audio/ClipSynth.h"

namespace vg {
namespace {

// A plain tone of the given length: long enough to still be playing when asked, or short.
std::shared_ptr<const AudioClip> Tone(const char* name, float seconds) {
    return ClipSynth::Make(name, ClipRecipe{seconds, {ClipLayer::Tone(440, 1, 0, seconds)}, 0.5f});
}

// SDL's silent driver: the mixer runs as with a sound card, without one.
class AudioDeviceSdlTest : public ::testing::Test {
protected:
    void SetUp() override {
        // SDL reads this variable when its audio starts, so it must be set before Open.
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        device = AudioDeviceSdl::Open();
        if (!device)
            GTEST_SKIP() << "SDL has no dummy audio driver here";
    }
    void TearDown() override {
        // Closes the device while the driver setting is still in place; after a skip the pointer
        // is null and reset does nothing.
        device.reset();
        unsetenv("SDL_AUDIODRIVER");
    }
    std::unique_ptr<AudioDeviceSdl> device;
};

TEST_F(AudioDeviceSdlTest, PlaysAndStopsVoicesThroughTheAudioSystem) {
    AudioSystem audio(device.get());
    int a = audio.CreateVoice(), b = audio.CreateVoice();
    audio.Play(a, Tone("long", 1.3f));
    audio.Play(b, Tone("short", 0.035f));
    EXPECT_TRUE(device->IsPlaying(a));
    EXPECT_TRUE(device->IsPlaying(b));
    audio.Stop(a);
    EXPECT_FALSE(device->IsPlaying(a));
    audio.SetMasterVolume(0.25f);
    // The device reports whole percents, so a volume of 0.25 reads as 25.
    EXPECT_EQ(device->MasterVolumePercent(), 25);
    audio.SetMasterVolume(1.0f);
    EXPECT_EQ(device->MasterVolumePercent(), 100);
}

TEST_F(AudioDeviceSdlTest, PauseHoldsEveryVoiceAndVoicesStartedMeanwhile) {
    auto clip = Tone("long", 1.3f);
    device->Play(0, clip);
    device->PauseAll();
    EXPECT_TRUE(device->IsPaused(0));
    // A voice started during the pause counts as playing and paused at once, so IsPlaying does not
    // mean that it can be heard.
    device->Play(1, clip);
    EXPECT_TRUE(device->IsPaused(1));
    EXPECT_TRUE(device->IsPlaying(1));
    device->ResumeAll();
    EXPECT_FALSE(device->IsPaused(0));
    EXPECT_FALSE(device->IsPaused(1));
    EXPECT_TRUE(device->IsPlaying(1));

    device->PauseAll();
    device->Play(2, clip);
    device->Stop(2);
    // Resuming must not bring back voice 2, which was started and stopped while the pause held.
    device->ResumeAll();
    EXPECT_FALSE(device->IsPlaying(2)) << "a voice stopped during the pause stays stopped";
}

TEST_F(AudioDeviceSdlTest, VoicesBeyondTheMixersChannelsGetChannels) {
    // Voice numbers count from 0, so a device with 8 channels gets voice 13 and needs at least 14
    // channels afterwards.
    int far = device->Channels() + 5;
    device->Play(far, Tone("short", 0.07f));
    EXPECT_TRUE(device->IsPlaying(far));
    EXPECT_GT(device->Channels(), far);
    // No check follows, because the call just has to return without harm.
    device->Stop(far + 100);  // a voice never used
}

}  // namespace
}  // namespace vg
