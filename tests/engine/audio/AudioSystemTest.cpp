/*
 * Checks AudioSystem through AudioDeviceNull, which keeps the played clips, the master volume and
 * the pause state for the tests to read back. The system brings the device to a known state on
 * construction, then hands out voice numbers, and playing a clip needs a number that is currently
 * handed out. Each device is declared before its system, so it outlives the system that holds a
 * pointer to it. The last test covers AudioClip's sample conversion alone.
 */
#include "engine/audio/AudioSystem.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "engine/audio/AudioDeviceNull.h"
#include "engine/core/Errors.h"

namespace vg {

namespace {

// The samples are a constant filler; the tests tell clips apart by name.
std::shared_ptr<const AudioClip> Clip(const std::string& name) {
    return std::make_shared<const AudioClip>(name, std::vector<std::int16_t>(100, 1000));
}

TEST(AudioSystemTest, StartsTheDeviceAtFullVolumeAndRunning) {
    AudioDeviceNull device;
    // The device starts quiet and paused, so the values below can only be right if the constructor
    // resets both.
    device.SetMasterVolume(0.2f);
    device.PauseAll();
    AudioSystem audio(&device);
    EXPECT_EQ(audio.MasterVolume(), 1.0f);
    EXPECT_FALSE(audio.Paused());
    EXPECT_EQ(device.MasterVolume(), 1.0f);
    EXPECT_FALSE(device.Paused());
    EXPECT_THROW(AudioSystem(nullptr), NullReferenceException);
}

TEST(AudioSystemTest, VoicesPlayFromTheStartAndFreedNumbersAreReused) {
    AudioDeviceNull device;
    AudioSystem audio(&device);
    int a = audio.CreateVoice();
    int b = audio.CreateVoice();
    EXPECT_NE(a, b);

    audio.Play(a, Clip("place"));
    // A second clip on a busy voice replaces the first: the log of plays keeps both, but only
    // "break" is still playing on it.
    audio.Play(a, Clip("break"));
    audio.Play(b, Clip("hit"));
    ASSERT_EQ(device.Played().size(), 3u);
    EXPECT_EQ(device.Played()[1].voice, a);
    EXPECT_EQ(device.Played()[1].clip, "break");
    ASSERT_NE(device.Playing(a), nullptr);
    EXPECT_EQ(device.Playing(a)->Name(), "break");

    audio.ReleaseVoice(a);
    EXPECT_EQ(device.Playing(a), nullptr);
    EXPECT_THROW(audio.Play(a, Clip("x")), ArgumentOutOfRangeException);
    EXPECT_THROW(audio.Play(99, Clip("x")), ArgumentOutOfRangeException);
    EXPECT_THROW(audio.Play(-1, Clip("x")), ArgumentOutOfRangeException);
    EXPECT_THROW(audio.Play(b, nullptr), NullReferenceException);
    // Since a freed number is handed out again, a caller that keeps one after releasing it could
    // reach the next owner's voice.
    EXPECT_EQ(audio.CreateVoice(), a);
}

TEST(AudioSystemTest, MasterVolumeIsClippedToZeroOne) {
    AudioDeviceNull device;
    AudioSystem audio(&device);
    const std::pair<float, float> cases[] = {
        {-1.0f, 0.0f}, {0.0f, 0.0f}, {0.25f, 0.25f}, {1.0f, 1.0f}, {7.0f, 1.0f}};
    for (auto [given, expected] : cases) {
        audio.SetMasterVolume(given);
        EXPECT_EQ(audio.MasterVolume(), expected) << given;
        EXPECT_EQ(device.MasterVolume(), expected) << given;
    }
    // NaN fails both comparisons of a clamp, so it is refused instead, and the 1.0 left by the
    // last case stays in force.
    EXPECT_THROW(audio.SetMasterVolume(std::numeric_limits<float>::quiet_NaN()), ArgumentOutOfRangeException);
    EXPECT_EQ(audio.MasterVolume(), 1.0f);
}

TEST(AudioSystemTest, SoundStartedWhilePausedWaitsPaused) {
    AudioDeviceNull device;
    AudioSystem audio(&device);
    int voice = audio.CreateVoice();
    audio.SetPaused(true);
    EXPECT_TRUE(device.Paused());
    audio.Play(voice, Clip("shoot"));
    EXPECT_TRUE(device.Played().back().startedPaused);
    audio.SetPaused(false);
    EXPECT_FALSE(device.Paused());
    audio.Play(voice, Clip("shoot"));
    EXPECT_FALSE(device.Played().back().startedPaused);
}

TEST(AudioClipTest, FloatSamplesAreClippedTo16Bit) {
    // Full scale is 32767 on both sides, so -1 gives -32767 and not -32768. 0.5 gives 16383.5,
    // which rounds to 16384, and NaN becomes silence.
    AudioClip clip("c", std::vector<float>{0.0f, 1.0f, -1.0f, 0.5f, 3.0f, -3.0f, std::nanf("")});
    EXPECT_EQ(clip.Samples(), (std::vector<std::int16_t>{0, 32767, -32767, 16384, 32767, -32767, 0}));
    EXPECT_FLOAT_EQ(AudioClip("d", std::vector<std::int16_t>(44100)).Duration(), 1.0f);
}

}  // namespace

}  // namespace vg
