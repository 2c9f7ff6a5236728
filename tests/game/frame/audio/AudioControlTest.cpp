/*
 * Checks the two static switches over the audio system, one for pausing and one for sound on or
 * off. Pauses are counted up to two levels, and the device runs again when the count is back at
 * zero. The sound switch sets the master volume to 0 or 1 and does not touch the pause. Both keep
 * their state without an audio system and apply it to the one attached later, while attaching null
 * resets them. As that state is static, a test has to detach before its audio objects are
 * destroyed.
 */
#include <gtest/gtest.h>

#include "engine/audio/AudioDeviceNull.h"
#include "engine/audio/AudioSystem.h"
#include "game/frame/audio/EnableAudio.h"
#include "game/frame/audio/PauseAudio.h"

namespace vg {

namespace {

// Letting go of the audio, as the app does at the end of a run, returns to running with sound on.
void LetGoOfAudio() {
    EnableAudio::UseAudio(nullptr);
    PauseAudio::UseAudio(nullptr);
}

class AudioControlTest : public ::testing::Test {
protected:
    void SetUp() override {
        EnableAudio::UseAudio(&_audio);
        PauseAudio::UseAudio(&_audio);
    }
    void TearDown() override { LetGoOfAudio(); }

    void Run(const std::string& steps) {
        for (char step : steps) {
            if (step == 'P')
                PauseAudio::Pause();
            if (step == 'U')
                PauseAudio::Unpause();
        }
    }

    // Declared before the audio system, which is given its address.
    AudioDeviceNull _device;
    AudioSystem _audio{&_device};
};

TEST_F(AudioControlTest, NestedPauseCountsOneLevel) {
    struct Case {
        const char* steps;
        bool paused;
    };
    // The count stays between 0 and 2. PPPUU goes 1, 2, 2, 1, 0 and ends running; PUUP goes 1, 0,
    // 0, 1 and ends paused.
    const Case cases[] = {
        {"P", true},
        {"PU", false},
        // An advertisement is open and the app goes to the background, then comes back: still paused.
        {"PPU", true},
        {"PPUU", false},
        // A third pause is not counted.
        {"PPPU", true},
        {"PPPUU", false},
        {"U", false},
        {"UP", true},
        {"PUU", false},
        {"PUUP", true},
        {"PPUPU", true},
        {"PPUPUU", false},
    };
    for (const Case& c : cases) {
        // Detaching clears the count left by the previous case, so each string of steps starts
        // from zero.
        LetGoOfAudio();
        EnableAudio::UseAudio(&_audio);
        PauseAudio::UseAudio(&_audio);
        Run(c.steps);
        EXPECT_EQ(PauseAudio::Paused(), c.paused) << c.steps;
        EXPECT_EQ(_audio.Paused(), c.paused) << c.steps;
        EXPECT_EQ(_device.Paused(), c.paused) << c.steps;
    }
}

TEST_F(AudioControlTest, UnpauseWithoutPauseResumesHarmlessly) {
    int resumes = _device.ResumeCalls();
    PauseAudio::Unpause();
    EXPECT_FALSE(PauseAudio::Paused());
    EXPECT_FALSE(_device.Paused());
    // The extra call still reaches the device, once, though nothing was paused.
    EXPECT_EQ(_device.ResumeCalls(), resumes + 1);
}

TEST_F(AudioControlTest, SwitchSetsMasterVolumeAndLeavesPauseAlone) {
    PauseAudio::Pause();
    EnableAudio::Disable();
    EXPECT_FALSE(EnableAudio::Enabled());
    EXPECT_EQ(_device.MasterVolume(), 0.0f);
    EXPECT_TRUE(_device.Paused());

    EnableAudio::Enable();
    EXPECT_TRUE(EnableAudio::Enabled());
    EXPECT_EQ(_device.MasterVolume(), 1.0f);
    EXPECT_TRUE(_device.Paused());
    EXPECT_TRUE(PauseAudio::Paused());

    PauseAudio::Unpause();
    EXPECT_FALSE(_device.Paused());
    EXPECT_EQ(_device.MasterVolume(), 1.0f);
}

TEST(AudioControlWithoutAudioTest, FlagsChangeAndAreAppliedWhenAudioArrives) {
    EnableAudio::Disable();
    PauseAudio::Pause();
    PauseAudio::Pause();
    EXPECT_FALSE(EnableAudio::Enabled());
    EXPECT_TRUE(PauseAudio::Paused());

    AudioDeviceNull device;
    AudioSystem audio(&device);
    EnableAudio::UseAudio(&audio);
    PauseAudio::UseAudio(&audio);
    EXPECT_EQ(device.MasterVolume(), 0.0f);
    EXPECT_TRUE(device.Paused());
    // The nested pause made before the audio came still counts.
    PauseAudio::Unpause();
    EXPECT_TRUE(device.Paused());
    PauseAudio::Unpause();
    EXPECT_FALSE(device.Paused());
    // Two pauses and the sound switched off give the detach below some state to clear.
    PauseAudio::Pause();
    PauseAudio::Pause();
    EnableAudio::Disable();
    LetGoOfAudio();
    EXPECT_TRUE(EnableAudio::Enabled());
    EXPECT_FALSE(PauseAudio::Paused());
    // The next run's audio starts playing at full volume.
    AudioDeviceNull nextDevice;
    AudioSystem nextAudio(&nextDevice);
    EnableAudio::UseAudio(&nextAudio);
    PauseAudio::UseAudio(&nextAudio);
    EXPECT_FALSE(nextDevice.Paused());
    EXPECT_EQ(nextDevice.MasterVolume(), 1.0f);
    // nextAudio and nextDevice are locals, so the switches have to drop them before the test
    // returns.
    LetGoOfAudio();
}

}  // namespace

}  // namespace vg
