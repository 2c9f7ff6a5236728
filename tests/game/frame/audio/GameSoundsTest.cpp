// The game's sound table: every sound is short, audible and free of clicks at its ends, and a
// feature plays one by name through a sound source.
#include "game/frame/audio/GameSounds.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>

#include "engine/Engine.h"
#include "engine/audio/AudioDeviceNull.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Errors.h"
#include "game/frame/audio/SoundRecipes.h"
#include "game/frame/audio/SoundSource.h"

namespace vg {
namespace {

TEST(GameSoundsTest, EverySoundIsShortAudibleAndStartsAndEndsSilent) {
    GameSounds sounds;
    for (const char* name :
         {Sounds::Place, Sounds::Break, Sounds::Hit, Sounds::Swing, Sounds::Shoot, Sounds::Explosion,
          Sounds::Click, Sounds::Pickup, Sounds::Footstep, Sounds::Jump, Sounds::Land}) {
        const AudioClip& clip = *sounds.Clip(name);
        EXPECT_EQ(clip.Name(), name);
        EXPECT_GT(clip.Duration(), 0.02f) << name;
        EXPECT_LT(clip.Duration(), 2.0f) << name;
        // Samples are 16-bit, so the 8000 asked for below is about a quarter of full scale. The
        // first and last samples must stay under 200, since a jump there would be heard as a
        // click.
        int peak = 0;
        for (std::int16_t s : clip.Samples())
            peak = std::max(peak, std::abs(static_cast<int>(s)));
        EXPECT_GT(peak, 8000) << name;
        EXPECT_LT(std::abs(clip.Samples().front()), 200) << name;
        EXPECT_LT(std::abs(clip.Samples().back()), 200) << name;
    }
    // One clip per recipe, so a recipe that yields no clip shows up even if its name is not listed
    // above.
    EXPECT_EQ(sounds.Clips().size(), SoundRecipes().size());
    EXPECT_NE(sounds.Clip(Sounds::Place)->Samples(), sounds.Clip(Sounds::Footstep)->Samples());
}

TEST(GameSoundsTest, AFeaturePlaysANamedSoundOnTheAudioDevice) {
    AudioDeviceNull device;
    AudioSystem audio(&device);
    Engine engine;
    // The context is given the audio before the source is added and played, so that the sound can
    // reach the device.
    engine.Context().audio = &audio;
    GameSounds sounds;
    GameObject* dynamite = engine.GetScene().CreateGameObject("Dynamite");
    SoundSource* boom = sounds.AddSource(*dynamite, Sounds::Explosion);
    boom->Play();
    ASSERT_EQ(device.Played().size(), 1u);
    EXPECT_EQ(device.Played()[0].clip, Sounds::Explosion);
    EXPECT_THROW(sounds.AddSource(*dynamite, "trumpet"), ArgumentException);
    // Locals are destroyed in reverse order, so sounds would go before the engine and its scene.
    // Clearing here removes the source while the clips and the audio still exist.
    engine.GetScene().Clear();
}

}  // namespace
}  // namespace vg
