// The touch canvas's layout and its look area's taps.
#include <gtest/gtest.h>

#include "engine/Engine.h"
#include "engine/input/Input.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "game/control/input/MobileInteractiveArea.h"
#include "scenes/parts/TouchControls.h"

namespace vg {
namespace {

// Builds the touch canvas in a bare engine and checks it from two sides: where its controls lie,
// and who receives a tap. The first test measures the controls' screen rectangles at two landscape
// and two portrait sizes, with the joystick held to the left third and the buttons to the right
// one. The second sends touches through whole frames and checks that a tap is taken either by a
// button in the world or by the look area, not by both.
TEST(TouchControlsTest, NoControlReachesTheMiddleThirdWhereFingersPinch) {
    struct Case {
        int width, height;
    };
    for (Case c : {Case{1280, 720}, Case{720, 1280}, Case{2400, 1080}, Case{1080, 2400}}) {
        Engine engine;
        engine.Events().SetScreenSize(Vector2(static_cast<float>(c.width), static_cast<float>(c.height)));
        scenes::TouchControlOptions all;
        // The optional buttons are switched on so that all five names looked up below exist.
        all.attack = all.zoom = all.drop = true;
        scenes::TouchControls controls = scenes::BuildTouchControls(engine.GetScene(), all);
        controls.canvas->SetActive(true);
        // Integer division rounds down: at 1280 wide a third is 426, so the joystick must end by
        // 426 and the buttons start at 854 or later.
        const float third = static_cast<float>(c.width / 3);
        auto rectOf = [&](const char* name) {
            GameObject* go = engine.GetScene().Find(name);
            EXPECT_NE(go, nullptr) << name;
            // A missing control has already failed the expectation above; the empty rectangle just
            // lets the remaining checks run without a null pointer.
            return go ? go->GetComponent<RectTransform>()->ScreenRect() : Rect{};
        };
        EXPECT_LE(rectOf("JoystickArea").max.x, third) << c.width << "x" << c.height;
        for (const char* button : {"Jump", "Sprint", "Attack", "Zoom", "Drop"}) {
            Rect r = rectOf(button);
            EXPECT_GE(r.min.x, c.width - third) << button << " at " << c.width << "x" << c.height;
            EXPECT_GE(r.min.y, 0) << button;
            EXPECT_LE(r.max.x, c.width) << button;
        }
    }
}

TEST(TouchControlsTest, ATapPressesTheWorldButtonUnderTheFingerNotUnderTheMouseAndPlacesNothing) {
    Engine engine;
    Scene& scene = engine.GetScene();
    GameObject* cameraObject = scene.CreateGameObject("Main Camera");
    cameraObject->SetTag(Camera::MainCameraTag);
    cameraObject->AddComponent<Camera>();
    GameObject* portal = scene.CreateGameObject("Portal");
    // Straight ahead of the camera, which is left at its starting pose, so the ray through the
    // middle of the screen meets the portal's box.
    portal->transform().SetPosition(Vector3(0, 0, 5));
    portal->AddComponent<BoxCollider>()->SetSize(Vector3(1, 1, 1));
    auto* button = portal->AddComponent<Button>();
    int presses = 0;
    button->OnClick().AddListener([&] { ++presses; });
    scenes::TouchControls controls = scenes::BuildTouchControls(scene, scenes::TouchControlOptions{});
    controls.canvas->SetActive(true);
    engine.RunFrames(2);

    Input& input = engine.GetInput();
    // The mouse is parked in a corner, away from the portal, so a press found by the mouse's
    // position instead of the finger's would leave the count at 0.
    input.MoveMouseTo(Vector2(5, 5));
    const Vector2 centre(640, 360);
    input.TouchBegan(1, centre);
    engine.RunFrame();
    input.TouchEnded(1, centre);
    engine.RunFrames(2);
    EXPECT_EQ(presses, 1);
    // The tap was the button's: it places nothing, and the area takes the next touch at once.
    EXPECT_FALSE(controls.lookArea->Clicked());
    // The same finger id is used again, well off the centre, so the ray misses the portal and the
    // tap falls to the look area.
    input.TouchBegan(1, Vector2(300, 500));
    engine.RunFrame();
    input.TouchEnded(1, Vector2(300, 500));
    engine.RunFrames(2);
    EXPECT_EQ(presses, 1);
    EXPECT_TRUE(controls.lookArea->Clicked()) << "a tap beside it is a place tap";
}

}  // namespace
}  // namespace vg
