// A course's sounds reach the audio device: the player's steps, jump and landing.
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/audio/AudioDeviceNull.h"
#include "engine/audio/AudioSystem.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiBuilder.h"
#include "game/combat/life/CombatCharacter.h"
#include "game/frame/audio/ButtonClickSound.h"
#include "game/frame/audio/GameSounds.h"
#include "game/frame/audio/PauseAudio.h"
#include "game/frame/audio/SoundRecipes.h"
#include "tests/support/CourseFixture.h"

namespace vg {
namespace {

// Runs a keyboard-driven course on a null audio device and counts the clips that reach it. Bases
// are built in the order they are listed, so this one must stay ahead of CourseFixture, which is
// given the address of audio. For the same reason device comes before audio. Input goes in through
// In(), frames carry it through the game, and Count reads the result from the device's list.
struct Sounding {
    AudioDeviceNull device;
    AudioSystem audio{&device};
};

class CourseSoundTest : public ::testing::Test, public Sounding, public test::CourseFixture {
protected:
    CourseSoundTest() : test::CourseFixture(ControlScheme::KeyboardMouse, &audio) {
        // Set before Build, so the audio system is already in the context while the scene's
        // objects are made.
        engine.Context().audio = &audio;
        Build(Floor());
        Seconds(0.5f);
    }
    // This body runs before the base destructors, so the scene's components go away while the
    // engine, the audio system and the device still exist.
    ~CourseSoundTest() override { engine.GetScene().Clear(); }

    // A total since the fixture was built, not the number since the last check, because nothing
    // here empties the device's list.
    long Count(const char* clip) const {
        return std::count_if(device.Played().begin(), device.Played().end(),
                             [clip](const auto& p) { return p.clip == clip; });
    }
};

TEST_F(CourseSoundTest, StandingStillIsSilent) {
    Seconds(1);
    // Covers the half second of settling in the constructor too, so arriving on the floor must be
    // silent as well.
    EXPECT_TRUE(device.Played().empty());
}

TEST_F(CourseSoundTest, WalkingSoundsAStepAStride) {
    In().SetKey(KeyCode::W, true);
    // At the sprint of 7.5 units a second this covers 15 units. Steps at 0.9, 2.7 and so on up to
    // 13.5 make 8; the next would come at 15.3.
    Seconds(2);
    In().SetKey(KeyCode::W, false);
    Seconds(1);
    // 15 units at 1.8 a stride, the first half a stride in.
    EXPECT_NEAR(Count(Sounds::Footstep), 8, 1);
    EXPECT_EQ(Count(Sounds::Jump), 0);
}

TEST_F(CourseSoundTest, AJumpSoundsOnceGoingUpAndOnceLanding) {
    In().SetKey(KeyCode::Space, true);
    // Long enough for the jump to sound and too short for the landing, which lets the two be told
    // apart.
    engine.RunFrames(3);
    In().SetKey(KeyCode::Space, false);
    EXPECT_EQ(Count(Sounds::Jump), 1);
    EXPECT_EQ(Count(Sounds::Land), 0);
    Seconds(2);
    EXPECT_EQ(Count(Sounds::Jump), 1);
    EXPECT_EQ(Count(Sounds::Land), 1);
    EXPECT_EQ(Count(Sounds::Footstep), 0);
}

}  // namespace
}  // namespace vg

namespace vg {
namespace {

TEST_F(CourseSoundTest, LosingTheWindowsFocusPausesTheSoundAndRegainingItResumes) {
    // Each state comes up twice, so resuming must also work after a repeated pause. Ending on true
    // leaves PauseAudio, which is asked through the class and not an object, unpaused.
    for (bool focused : {false, true, false, true}) {
        engine.SetFocus(focused);
        EXPECT_EQ(device.Paused(), !focused);
        EXPECT_EQ(PauseAudio::Paused(), !focused);
    }
}

}  // namespace
}  // namespace vg

namespace vg {
namespace {

TEST_F(CourseSoundTest, AButtonWithAClickSoundClicksThroughTheScenesSource) {
    Canvas* canvas = ui::CreateCanvas(engine.GetScene(), "Panel");
    Button* button = ui::CreateButton("Restart", canvas->gameObject(), "Restart");
    button->gameObject().AddComponent<ButtonClickSound>(button);
    engine.RunFrame();
    Vector2 at = button->GetComponent<RectTransform>()->ScreenRect().Center();
    In().MoveMouseTo(at);
    // Press and release both arrive before the next frame, so a click shorter than a frame has to
    // count.
    In().SetMouseButton(Input::MouseLeft, true);
    In().SetMouseButton(Input::MouseLeft, false);
    engine.RunFrames(2);
    EXPECT_EQ(Count(Sounds::Click), 1);
}

}  // namespace
}  // namespace vg

namespace vg {
namespace {

TEST_F(CourseSoundTest, AHitOnThePlayerSoundsOnce) {
    auto* character = engine.GetScene().FindObjectOfType<CombatCharacter>();
    ASSERT_NE(character, nullptr);
    character->Hit(10, Vector3(0, 0, 0));
    engine.RunFrame();
    EXPECT_EQ(Count(Sounds::Hit), 1);
}

}  // namespace
}  // namespace vg

namespace vg {
namespace {

// Every button of every panel clicks: the course's own, the leaderboard's, the pause panel's.
TEST_F(CourseSoundTest, EveryButtonClicksAndAClickOnPauseSoundsOnce) {
    // Counted so that a search which finds no buttons cannot pass as a success.
    int buttons = 0;
    for (Button* button : engine.GetScene().FindObjectsOfType<Button>(true)) {
        EXPECT_NE(button->gameObject().GetComponent<ButtonClickSound>(), nullptr)
            << button->gameObject().Name();
        ++buttons;
    }
    EXPECT_GE(buttons, 10);
    Vector2 at = ControlRect("PauseButton").Center();
    In().MoveMouseTo(at);
    engine.RunFrame();
    In().SetMouseButton(Input::MouseLeft, true);
    engine.RunFrame();
    In().SetMouseButton(Input::MouseLeft, false);
    engine.RunFrames(2);
    EXPECT_NE(engine.GetScene().Find("SettingsPanel"), nullptr) << "the click paused";
    // The click that pauses the game must still be heard, and only once.
    EXPECT_EQ(Count(Sounds::Click), 1);
}

}  // namespace
}  // namespace vg
