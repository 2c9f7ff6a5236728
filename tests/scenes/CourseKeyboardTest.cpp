// Both courses played with keyboard and mouse: the touch canvas stays hidden, W walks, Space
// jumps, a right-button drag turns the view with the cursor captured, and the wheel zooms.
#include <gtest/gtest.h>

#include "game/control/input/Joystick.h"
#include "game/services/CursorPresenter.h"
#include "tests/support/CourseFixture.h"

namespace vg {
namespace {

class CourseKeyboardTest : public ::testing::TestWithParam<bool>, public test::CourseFixture {
protected:
    CourseKeyboardTest() : test::CourseFixture(ControlScheme::KeyboardMouse) {}
    void SetUp() override {
        Build(Floor(), GetParam());
        Seconds(0.5f);  // settle on the floor
    }
};

TEST_P(CourseKeyboardTest, TheTouchCanvasIsHidden) {
    EXPECT_EQ(engine.GetScene().FindObjectOfType<Joystick>(), nullptr);
    EXPECT_NE(engine.GetScene().FindObjectOfType<Joystick>(true), nullptr);
}

TEST_P(CourseKeyboardTest, HoldingWForTwoSecondsWalksAlongTheView) {
    Vector3 forward = CameraFlatForward();
    Vector3 start = Position();
    In().SetKey(KeyCode::W, true);
    Seconds(2);
    In().SetKey(KeyCode::W, false);
    Vector3 moved = Position() - start;
    // The keyboard always sprints: 5 units a second, half again as fast.
    EXPECT_NEAR(Vector3::Dot(moved, forward), 15, 15 * 0.08f);
    EXPECT_NEAR(Vector3::Cross(moved, forward).Magnitude(), 0, 0.3f);
}

TEST_P(CourseKeyboardTest, SpaceJumpsAboutTwoUp) {
    float floorY = Position().y, peak = floorY;
    In().SetKey(KeyCode::Space, true);
    for (int i = 0; i < 30; ++i) {
        engine.RunFrame();
        peak = std::max(peak, Position().y);
    }
    In().SetKey(KeyCode::Space, false);
    Seconds(1.5f);
    EXPECT_NEAR(peak - floorY, 2, 0.25f);
    EXPECT_NEAR(Position().y, floorY, 0.02f);
}

TEST_P(CourseKeyboardTest, ARightButtonDragTurnsTheViewWithTheCursorCaptured) {
    CameraMovement& camera = *player.cameraMovement;
    auto* cursor = engine.GetScene().FindObjectOfType<CursorPresenter>();
    ASSERT_NE(cursor, nullptr);
    struct Case {
        bool rightButton;
        float turn;  // degrees for 400 pixels of mouse motion
    };
    for (Case c : {Case{false, 0}, Case{true, 20}}) {
        Vector2 at{640, 360};
        In().MoveMouseTo(at);
        engine.RunFrame();
        float yaw = camera.TargetRotation().y;
        In().SetMouseButton(Input::MouseRight, c.rightButton);
        engine.RunFrame();
        EXPECT_EQ(In().LockState() == CursorLockMode::Locked, c.rightButton);
        for (int i = 0; i < 20; ++i) {
            at += Vector2(20, 0);
            In().MoveMouseTo(at);
            engine.RunFrame();
        }
        In().SetMouseButton(Input::MouseRight, false);
        engine.RunFrames(2);
        EXPECT_NEAR(camera.TargetRotation().y, yaw + c.turn, 1e-3f) << "right button " << c.rightButton;
        EXPECT_NE(In().LockState(), CursorLockMode::Locked);
    }
}

TEST_P(CourseKeyboardTest, TheWheelZoomsByHalfAUnitANotch) {
    CameraMovement& camera = *player.cameraMovement;
    float distance = camera.CurrentState().DistanceToTarget();
    struct Case {
        float notches, change;
    };
    // Rolling away from the user brings the camera closer; 7 is as far as it goes.
    for (Case c : {Case{1, -0.5f}, Case{1, -0.5f}, Case{-1, 0.5f}}) {
        In().Scroll(Vector2(0, c.notches));
        engine.RunFrame();
        distance += c.change;
        EXPECT_FLOAT_EQ(camera.CurrentState().DistanceToTarget(), distance) << c.notches;
    }
}

INSTANTIATE_TEST_SUITE_P(Courses, CourseKeyboardTest, ::testing::Values(false, true),
                         [](const auto& info) { return info.param ? "OnlyUp" : "Obby"; });

}  // namespace
}  // namespace vg

namespace vg {
namespace {

TEST_P(CourseKeyboardTest, InFirstPersonTheCursorStaysCapturedUntilEscPausesAndAClickTakesItBack) {
    CameraMovement& camera = *player.cameraMovement;
    for (int notch = 0; notch < 20 && !camera.FirstPersonPerspective(); ++notch) {
        In().Scroll(Vector2(0, 1));
        engine.RunFrame();
    }
    ASSERT_TRUE(camera.FirstPersonPerspective());
    struct Step {
        KeyCode key;
        bool click;
        bool captured;
    };
    // Esc pauses (the panel frees the cursor); Esc again resumes, the cursor free until a click.
    for (Step s : {Step{KeyCode::None, false, true}, Step{KeyCode::Escape, false, false},
                   Step{KeyCode::None, false, false}, Step{KeyCode::Escape, false, false},
                   Step{KeyCode::None, false, false}, Step{KeyCode::None, true, true}}) {
        if (s.key != KeyCode::None) {
            In().SetKey(s.key, true);
            In().SetKey(s.key, false);
        }
        if (s.click) {
            In().SetMouseButton(Input::MouseLeft, true);
            In().SetMouseButton(Input::MouseLeft, false);
        }
        engine.RunFrames(2);
        EXPECT_EQ(In().LockState() == CursorLockMode::Locked, s.captured);
    }
}

}  // namespace
}  // namespace vg
