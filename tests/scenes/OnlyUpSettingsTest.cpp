// The OnlyUp settings panel, used with taps: it pauses the climb, sets the camera's sensitivity
// and the sound, and the close button resumes.
#include <gtest/gtest.h>

#include "engine/time/Time.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Toggle.h"
#include "game/control/camera/CameraMovement.h"
#include "game/courses/PointsContainer.h"
#include "game/frame/audio/EnableAudio.h"
#include "tests/support/CourseSession.h"

namespace vg {
namespace {

TEST(OnlyUpSettingsTest, ThePanelPausesSetsSensitivityAndSoundAndClosingResumes) {
    test::CourseSession session;
    session.levelList.LoadOnlyUp();
    // The condition asks the session for its scene afresh on each check, and the test keeps a
    // reference only after the wait. A result below zero means that the course did not appear
    // within the limit.
    ASSERT_GE(
        session.Until([&] { return session.GetScene().FindObjectOfType<PointsContainer>() != nullptr; }, 5),
        0);
    session.engine.RunFrame();
    Scene& scene = session.GetScene();
    auto* camera = scene.FindObjectOfType<CameraMovement>();
    GameObject* panel = scene.Find("SettingsPanel");
    EXPECT_EQ(panel, nullptr) << "hidden at the start";

    session.Tap(*scene.Find("SettingsButton"));
    panel = scene.Find("SettingsPanel");
    ASSERT_NE(panel, nullptr);
    // Time stands still from here to the close button, so the slider and the toggle have to answer
    // at a time scale of 0.
    EXPECT_FLOAT_EQ(session.engine.GetTime().TimeScale(), 0);
    auto* slider = scene.Find("SensitivitySlider")->GetComponent<Slider>();
    EXPECT_FLOAT_EQ(slider->Value(), camera->Sensitivity());
    // A press near the slider's right end.
    Rect track = slider->GetComponent<RectTransform>()->ScreenRect();
    // Nine tenths along the track: one from x 100 to 300 is pressed at 280.
    Vector2 at(track.min.x + track.Width() * 0.9f, track.Center().y);
    session.In().TouchBegan(5, at);
    session.engine.RunFrame();
    session.In().TouchEnded(5, at);
    session.engine.RunFrame();
    // The slider is held only to a lower bound, but the camera must have the very value it shows.
    EXPECT_GT(slider->Value(), 4);
    EXPECT_FLOAT_EQ(camera->Sensitivity(), slider->Value());

    auto* sound = scene.Find("SoundToggle")->GetComponent<Toggle>();
    EXPECT_TRUE(sound->IsOn());
    session.Tap(sound->gameObject());
    EXPECT_FALSE(EnableAudio::Enabled());
    session.Tap(sound->gameObject());
    EXPECT_TRUE(EnableAudio::Enabled());

    // Looked up under the panel, not in the whole scene, so a button of the same name elsewhere
    // cannot be tapped instead.
    session.Tap(panel->transform().Find("CloseButton")->gameObject());
    EXPECT_EQ(scene.Find("SettingsPanel"), nullptr);
    EXPECT_FLOAT_EQ(session.engine.GetTime().TimeScale(), 1);
}

}  // namespace
}  // namespace vg
