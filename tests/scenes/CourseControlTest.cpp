// The player on a course, driven through the on-screen controls by scripted touches.
#include <gtest/gtest.h>

#include <cmath>

#include "game/control/input/Joystick.h"
#include "game/control/input/MobileInteractiveArea.h"
#include "game/control/movement/Jump.h"
#include "tests/support/CourseFixture.h"

namespace vg {
namespace {

constexpr int StickFinger = 0, LookFinger = 1, ButtonFinger = 2, SecondFinger = 3;

class CourseControlTest : public ::testing::Test, public test::CourseFixture {
protected:
    CourseControlTest() : test::CourseFixture(ControlScheme::Touch) {}

    void Build(CourseLayout layout, bool onlyUp = false) {
        test::CourseFixture::Build(std::move(layout), onlyUp);
        // Where the drawn discs are, found from the layout.
        Rect base = ControlRect("Base");
        StickCentre = base.Center();
        StickRadius = base.Size().x * 0.5f;
        JumpButton = ControlRect("Jump").Center();
        SprintButton = ControlRect("Sprint").Center();
    }
    void Tap(int finger, Vector2 at) {
        In().TouchBegan(finger, at);
        engine.RunFrame();
        In().TouchEnded(finger, at);
        engine.RunFrame();
    }
    // Pushes the stick from its resting centre by the given fraction of its reach.
    void HoldStick(Vector2 direction) {
        In().TouchBegan(StickFinger, StickCentre);
        engine.RunFrame();
        In().TouchMoved(StickFinger, StickCentre + direction * (StickRadius * 0.5f));
        engine.RunFrame();
        In().TouchMoved(StickFinger, StickCentre + direction * StickRadius);
        engine.RunFrame();
    }
    void ReleaseStick() { In().TouchEnded(StickFinger, StickCentre); }

    Vector2 StickCentre, JumpButton, SprintButton;
    float StickRadius = 0;
};

TEST_F(CourseControlTest, AFullStickWalksAlongTheViewAndSprintIsAThirdFaster) {
    Build(Floor());
    Seconds(0.5f);  // settle on the floor
    struct Case {
        bool sprint;
        float expected;
    };
    // Sprint starts switched on; one tap on its button switches it off.
    for (Case c : {Case{true, 15}, Case{false, 10}}) {
        if (!c.sprint)
            Tap(ButtonFinger, SprintButton);
        Vector3 forward = CameraFlatForward();
        HoldStick(Vector2(0, 1));
        Vector3 start = Position();
        Seconds(2);
        Vector3 moved = Position() - start;
        ReleaseStick();
        Seconds(1.5f);
        EXPECT_NEAR(Vector3::Dot(moved, forward), c.expected, c.expected * 0.08f) << "sprint " << c.sprint;
        EXPECT_NEAR(Vector3::Cross(moved, forward).Magnitude(), 0, 0.3f);
    }
}

TEST_F(CourseControlTest, AHalfDepthStickWalksAsFastAsAFullOne) {
    Build(Floor());
    Tap(ButtonFinger, SprintButton);
    Seconds(0.5f);
    In().TouchBegan(StickFinger, StickCentre);
    engine.RunFrame();
    In().TouchMoved(StickFinger, StickCentre + Vector2(0, StickRadius * 0.5f));
    engine.RunFrames(2);
    Vector3 start = Position();
    Seconds(1);
    EXPECT_NEAR((Position() - start).Magnitude(), 5, 0.4f);
}

// Letting go glides on along the view a short way: within a third of a block at a walk, about half a
// block at a run, so stepping back from an edge does not carry the player over it.
TEST_F(CourseControlTest, ReleasingTheStickGlidesAShortWayThenStops) {
    Build(Floor());
    Seconds(0.5f);
    struct Case {
        bool sprint;
        float most;
    };
    // Sprint starts on; the tap before the walk switches it off.
    for (Case c : {Case{true, 0.6f}, Case{false, 0.3f}}) {
        if (!c.sprint)
            Tap(ButtonFinger, SprintButton);
        HoldStick(Vector2(0, 1));
        Seconds(1);
        ReleaseStick();
        engine.RunFrame();
        Vector3 released = Position();
        Seconds(1);
        Vector3 stopped = Position();
        float glide = (stopped - released).Magnitude();
        EXPECT_GT(glide, 0.02f) << "sprint " << c.sprint;
        EXPECT_LT(glide, c.most) << "sprint " << c.sprint;
        Seconds(1);
        EXPECT_NEAR((Position() - stopped).Magnitude(), 0, 1e-3f);
    }
}

TEST_F(CourseControlTest, AHeldJumpPeaksAboutTwoUpAndLandsWithoutJitter) {
    Build(Floor());
    Seconds(0.5f);
    float floorY = Position().y;
    In().TouchBegan(ButtonFinger, JumpButton);
    float peak = floorY;
    for (int i = 0; i < 30; ++i) {
        engine.RunFrame();
        peak = std::max(peak, Position().y);
    }
    In().TouchEnded(ButtonFinger, JumpButton);
    Seconds(1.5f);
    EXPECT_NEAR(peak - floorY, 2, 0.25f);
    // Resting again: no bounce and no creep over a further second.
    float landed = Position().y;
    EXPECT_NEAR(landed, floorY, 0.02f);
    for (int i = 0; i < 60; ++i) {
        engine.RunFrame();
        EXPECT_NEAR(Position().y, landed, 1e-4f);
    }
}

TEST_F(CourseControlTest, PinchZoomSwitchesToFirstPersonAtTheBarrierAndBack) {
    Build(Floor());
    CameraMovement& camera = *player.cameraMovement;
    ASSERT_FALSE(camera.FirstPersonPerspective());
    // Two fingers in the middle third moving apart zoom in by one step a frame.
    float left = 600, right = 680;
    In().TouchBegan(LookFinger, Vector2(left, 360));
    In().TouchBegan(SecondFinger, Vector2(right, 360));
    engine.RunFrame();
    int steps = 0;
    while (!camera.FirstPersonPerspective() && steps < 30) {
        left -= 10, right += 10;
        In().TouchMoved(LookFinger, Vector2(left, 360));
        In().TouchMoved(SecondFinger, Vector2(right, 360));
        engine.RunFrame();
        ++steps;
    }
    // 7 down to 2 takes ten steps, the eleventh lands in the barrier band.
    EXPECT_EQ(steps, 11);
    EXPECT_FLOAT_EQ(camera.CurrentState().DistanceToTarget(), 0);
    left += 10, right -= 10;
    In().TouchMoved(LookFinger, Vector2(left, 360));
    In().TouchMoved(SecondFinger, Vector2(right, 360));
    engine.RunFrame();
    EXPECT_FALSE(camera.FirstPersonPerspective());
    EXPECT_FLOAT_EQ(camera.CurrentState().DistanceToTarget(), 2);
}

TEST_F(CourseControlTest, DraggingTheLookAreaTurnsTheViewWithinThePitchLimits) {
    Build(Floor());
    CameraMovement& camera = *player.cameraMovement;
    // Sensitivity 1: a drag of d pixels turns by d / 10 / 2 degrees.
    float yaw = camera.TargetRotation().y;
    Vector2 at{700, 600};
    In().TouchBegan(LookFinger, at);
    engine.RunFrame();
    for (int i = 0; i < 20; ++i) {
        at += Vector2(20, 0);
        In().TouchMoved(LookFinger, at);
        engine.RunFrame();
    }
    In().TouchEnded(LookFinger, at);
    engine.RunFrame();
    EXPECT_NEAR(camera.TargetRotation().y, yaw + 20, 1e-3f);

    // Strokes downwards tilt the view up until the third person's limit holds it.
    for (int stroke = 0; stroke < 6; ++stroke) {
        at = Vector2(700, 650);
        In().TouchBegan(LookFinger, at);
        engine.RunFrame();
        for (int i = 0; i < 10; ++i) {
            at += Vector2(0, -50);
            In().TouchMoved(LookFinger, at);
            engine.RunFrame();
        }
        In().TouchEnded(LookFinger, at);
        engine.RunFrame();
    }
    EXPECT_FLOAT_EQ(camera.TargetRotation().x, 80);
}

TEST_F(CourseControlTest, AWallBehindThePlayerPullsTheCameraInFrontOfIt) {
    CourseLayout layout = Floor();
    layout.boxes.push_back({"stone", Vector3Int(-6, 1, -4), Vector3Int(6, 6, -4)});
    Build(layout);
    Seconds(1);
    Vector3 cameraPosition = player.camera->transform().Position();
    EXPECT_GT(cameraPosition.z, -3.0f) << "behind the wall's face";
    EXPECT_LT(cameraPosition.z, Position().z);
}

}  // namespace
}  // namespace vg

namespace vg {
namespace {

// A drag of the look finger from `from`, `steps` samples of `step` pixels each.
void LookDrag(test::CourseFixture& course, int finger, Vector2 from, Vector2 step, int steps) {
    course.In().TouchBegan(finger, from);
    course.engine.RunFrame();
    for (int i = 0; i < steps; ++i) {
        from += step;
        course.In().TouchMoved(finger, from);
        course.engine.RunFrame();
    }
    course.In().TouchEnded(finger, from);
    course.engine.RunFrame();
}

TEST_F(CourseControlTest, ATapOnTheLookAreaDoesNotStopLooking) {
    Build(Floor());
    CameraMovement& camera = *player.cameraMovement;
    Tap(LookFinger, Vector2(700, 600));
    engine.RunFrames(3);
    float yaw = camera.TargetRotation().y;
    LookDrag(*this, LookFinger, Vector2(700, 600), Vector2(20, 0), 20);
    EXPECT_NEAR(camera.TargetRotation().y, yaw + 20, 1e-3f);
}

TEST_F(CourseControlTest, ALookDragAcrossAButtonKeepsItsTurnAndPressesNothing) {
    Build(Floor());
    CameraMovement& camera = *player.cameraMovement;
    float yaw = camera.TargetRotation().y;
    // From the middle of the screen rightwards, straight through the jump button's disc.
    Vector2 from(JumpButton.x - 400, JumpButton.y);
    float floorY = Position().y;
    LookDrag(*this, LookFinger, from, Vector2(20, 0), 20);
    EXPECT_NEAR(camera.TargetRotation().y, yaw + 20, 1e-3f);
    Seconds(0.5f);
    EXPECT_NEAR(Position().y, floorY, 0.05f) << "the sliding finger jumped";
}

TEST_F(CourseControlTest, ALookDragAcrossTheHeldStickDoesNotSteer) {
    Build(Floor());
    HoldStick(Vector2(0, 1));
    auto* joystick = engine.GetScene().FindObjectOfType<Joystick>();
    ASSERT_NE(joystick, nullptr);
    ASSERT_NEAR(joystick->InputVector().y, 1, 1e-3f);
    // The look finger goes down right of the stick's area and slides leftwards over the stick.
    Rect area = ControlRect("JoystickArea");
    Vector2 from(area.max.x + 100, StickCentre.y + 40);
    In().TouchBegan(LookFinger, from);
    engine.RunFrame();
    for (int i = 0; i < 12; ++i) {
        from += Vector2(-30, 0);
        In().TouchMoved(LookFinger, from);
        engine.RunFrame();
        EXPECT_NEAR(joystick->InputVector().x, 0, 1e-3f) << "sample " << i;
        EXPECT_NEAR(joystick->InputVector().y, 1, 1e-3f) << "sample " << i;
    }
    In().TouchEnded(LookFinger, from);
    ReleaseStick();
    engine.RunFrame();
}

TEST_F(CourseControlTest, WalkingWhileLookingDoesNotZoom) {
    Build(Floor());
    CameraMovement& camera = *player.cameraMovement;
    float distance = camera.CurrentState().DistanceToTarget();
    // The walking thumb drifts right, past the edge of the left third, as thumbs do.
    HoldStick(Vector2(1, 0));
    Vector2 thumb = StickCentre + Vector2(StickRadius, 0);
    for (int i = 0; i < 8; ++i) {
        thumb += Vector2(40, 0);
        In().TouchMoved(StickFinger, thumb);
        engine.RunFrame();
    }
    ASSERT_GT(thumb.x, 1280 / 3.0f + 20);
    LookDrag(*this, LookFinger, Vector2(640, 400), Vector2(-12, 0), 15);
    ReleaseStick();
    engine.RunFrame();
    EXPECT_FLOAT_EQ(camera.CurrentState().DistanceToTarget(), distance);
}

}  // namespace
}  // namespace vg
