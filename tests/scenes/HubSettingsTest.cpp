// The hub's settings panel, with a click and with a tap: open, game time stands still (the player
// walks nowhere, the islets hang in the air); closed, time runs again; the sensitivity set there
// is the one the Obby's camera starts with.
#include <gtest/gtest.h>

#include "engine/time/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Slider.h"
#include "game/control/camera/CameraMovement.h"
#include "tests/support/HubPlay.h"

namespace vg {
namespace {

class HubSettingsTest : public ::testing::TestWithParam<ControlScheme> {
protected:
    HubSettingsTest() : hub(GetParam()) {}
    test::HubPlay hub;
};

TEST_P(HubSettingsTest, SettingsStopGameTimeAndTheirSensitivityIsTheCoursesOwn) {
    hub.StartUp();
    Scene& scene = hub.GetScene();
    EXPECT_EQ(scene.Find("SettingsPanel"), nullptr) << "hidden at the start";
    GameObject* floater = scene.Find("Floater0");
    ASSERT_NE(floater, nullptr);

    auto* settings = scene.Find("SettingsButton")->GetComponent<Button>();
    hub.Press(settings->gameObject());
    GameObject* panel = scene.Find("SettingsPanel");
    ASSERT_NE(panel, nullptr);
    EXPECT_FLOAT_EQ(hub.session.engine.GetTime().TimeScale(), 0);
    EXPECT_FALSE(settings->Interactable()) << "the settings button waits for the close";

    // Standing still: walking and the drifting islets wait for the panel to close.
    Vector3 player = hub.Position(), islet = floater->transform().Position();
    float clock = hub.session.engine.GetTime().Now();
    hub.Walk(
        Vector2(0, 1), [] { return false; }, 1);
    EXPECT_EQ(hub.Position(), player);
    EXPECT_EQ(floater->transform().Position(), islet);
    EXPECT_FLOAT_EQ(hub.session.engine.GetTime().Now(), clock);

    auto* slider = scene.Find("SensitivitySlider")->GetComponent<Slider>();
    Rect track = slider->GetComponent<RectTransform>()->ScreenRect();
    // A press near the slider's right end sets a high sensitivity.
    Vector2 at(track.min.x + track.Width() * 0.9f, track.Center().y);
    if (hub.Keyboard()) {
        hub.session.In().MoveMouseTo(at);
        hub.session.engine.RunFrame();
        hub.session.In().SetMouseButton(Input::MouseLeft, true);
        hub.session.engine.RunFrame();
        hub.session.In().SetMouseButton(Input::MouseLeft, false);
    } else {
        hub.session.In().TouchBegan(5, at);
        hub.session.engine.RunFrame();
        hub.session.In().TouchEnded(5, at);
    }
    hub.session.engine.RunFrame();
    const float chosen = slider->Value();
    EXPECT_GT(chosen, 4);
    EXPECT_FLOAT_EQ(hub.player.cameraMovement->Sensitivity(), chosen);

    hub.Press(panel->transform().Find("CloseButton")->gameObject());
    EXPECT_EQ(scene.Find("SettingsPanel"), nullptr);
    EXPECT_FLOAT_EQ(hub.session.engine.GetTime().TimeScale(), 1);
    EXPECT_TRUE(settings->Interactable());
    hub.session.Seconds(0.5f);
    EXPECT_NE(floater->transform().Position(), islet) << "time runs again";
    EXPECT_TRUE(hub.Walk(
        Vector2(0, 1), [&] { return hub.Position().z > player.z + 1; }, 1));

    hub.session.levelList.LoadObby();
    ASSERT_TRUE(hub.UntilLoaded("Obby"));
    auto* obbyCamera = hub.GetScene().FindObjectOfType<CameraMovement>();
    ASSERT_NE(obbyCamera, nullptr);
    EXPECT_FLOAT_EQ(obbyCamera->Sensitivity(), chosen);
}

INSTANTIATE_TEST_SUITE_P(Schemes, HubSettingsTest,
                         ::testing::Values(ControlScheme::KeyboardMouse, ControlScheme::Touch),
                         [](const ::testing::TestParamInfo<ControlScheme>& info) {
                             return info.param == ControlScheme::Touch ? "Touch" : "Keyboard";
                         });

}  // namespace
}  // namespace vg
