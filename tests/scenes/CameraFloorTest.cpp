// Looking up with a right-button drag on a course: the camera orbits down to its pitch limit and
// never enters a block; the floor between it and the player holds it above the floor.
#include <gtest/gtest.h>

#include "engine/physics/PhysicsWorld.h"
#include "engine/services/Assets.h"
#include "game/frame/composition/GameLayers.h"
#include "tests/support/CourseFixture.h"

namespace vg {
namespace {

class CameraFloorTest : public ::testing::TestWithParam<int>, public test::CourseFixture {
protected:
    CameraFloorTest() : test::CourseFixture(ControlScheme::KeyboardMouse) {}
};

TEST_P(CameraFloorTest, LookingUpKeepsTheCameraAboveTheFloor) {
    Build(GetParam() == 0 ? Floor() : LoadCourseLayout(AssetPath("levels/obby.json")));
    Seconds(0.5f);  // settle on the floor
    float floorTop = Position().y - scenes::PlayerHeight * 0.5f;
    Vector2 at{640, 360};
    In().MoveMouseTo(at);
    engine.RunFrame();
    In().SetMouseButton(Input::MouseRight, true);
    engine.RunFrame();
    // Screen y counts from the bottom: moving up looks up and swings the camera under the pivot.
    // From the view's start pitch, tipped down, to the upper limit.
    for (int i = 0; i < 100; ++i) {
        at += Vector2(0, 20);
        In().MoveMouseTo(at);
        engine.RunFrame();
        Vector3 eye = player.camera->transform().Position();
        Collider* inside[1];
        EXPECT_EQ(engine.Physics().OverlapSphere(eye, 0.01f, inside, LayerMask::Of(GameLayers::Blocks)), 0)
            << i << ": " << eye.x << " " << eye.y << " " << eye.z;
    }
    Seconds(1);
    CameraMovement& camera = *player.cameraMovement;
    EXPECT_FLOAT_EQ(camera.TargetRotation().x, camera.CurrentState().RotationRangeVertical().Min());
    Vector3 eye = player.camera->transform().Position();
    EXPECT_GT(eye.y, floorTop) << eye.x << " " << eye.y << " " << eye.z;
    In().SetMouseButton(Input::MouseRight, false);
}

INSTANTIATE_TEST_SUITE_P(Courses, CameraFloorTest, ::testing::Values(0, 1),
                         [](const auto& info) { return info.param ? "Obby" : "Floor"; });

}  // namespace
}  // namespace vg
