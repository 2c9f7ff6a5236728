/*
 * Checks a camera's picking rays, its conversions between screen, viewport and world, its
 * matrices, its limits and the choice of the main camera. MakeCamera places an object in the
 * engine's scene and hangs a Camera on it, and the tests then compare one way of computing a point
 * with another. Pixel positions written as constants assume a 1280 x 720 screen with y growing
 * upwards, except in the test that sets its own size.
 */
#include "engine/render/Camera.h"

#include <gtest/gtest.h>

#include "tests/support/Near.h"

#include "engine/Engine.h"
#include "engine/core/Errors.h"

namespace vg {
namespace {

class CameraTest : public ::testing::Test {
protected:
    Camera* MakeCamera(Vector3 position, Quaternion rotation, const std::string& name = "Camera") {
        GameObject* go = engine.GetScene().CreateGameObject(name);
        go->transform().SetPosition(position);
        go->transform().SetRotation(rotation);
        return go->AddComponent<Camera>();
    }
    // GoogleTest builds a new fixture for each test, so the resized screen and the tagged camera
    // never reach another test.
    Engine engine;
};

TEST_F(CameraTest, ScreenCentreRayLooksAlongTheCameraForward) {
    Quaternion r = Quaternion::Euler(20, 35, 0);
    Camera* c = MakeCamera({1, 2, 3}, r);
    Ray ray = c->ScreenPointToRay({640, 360});
    test::ExpectNear(ray.direction, r * Vector3::Forward());
    // The ray starts on the near plane rather than at the eye, hence the near distance added along
    // the view direction.
    test::ExpectNear(ray.origin, Vector3{1, 2, 3} + r * Vector3::Forward() * c->NearClipPlane());
}

TEST_F(CameraTest, ScreenCornersSpanTheFieldOfView) {
    Camera* c = MakeCamera({0, 0, 0}, Quaternion::Identity());
    c->SetFieldOfView(90);
    // At 90 degrees the top edge leans 45 degrees up; the right edge by the aspect ratio.
    Ray top = c->ScreenPointToRay({640, 720});
    EXPECT_NEAR(Vector3::Angle(top.direction, Vector3::Forward()), 45.0f, 1e-3f);
    EXPECT_GT(top.direction.y, 0);
    Ray right = c->ScreenPointToRay({1280, 360});
    // At 90 degrees the half height at depth 1 is tan 45 = 1, so the half width there is the
    // aspect ratio itself, 1280 / 720 = 1.78.
    EXPECT_NEAR(right.direction.x / right.direction.z, 1280.0f / 720.0f, 1e-4f);
    // Left-handed: screen right is world +x for a camera looking along +z.
    EXPECT_GT(right.direction.x, 0);
}

TEST_F(CameraTest, WorldToScreenInvertsScreenToWorld) {
    Camera* c = MakeCamera({-4, 6, -9}, Quaternion::Euler(25, -40, 0));
    const Vector3 points[] = {{0, 0, 0}, {2, 1, 5}, {-3, 4, -2}, {10, -1, 7}};
    for (Vector3 p : points) {
        Vector3 s = c->WorldToScreenPoint(p);
        // The z of a screen point is its depth before the camera, and the way back needs it. A
        // point behind the camera has no usable pixel, so the test stops here.
        ASSERT_GT(s.z, 0) << "point behind the camera";
        test::ExpectNear(c->ScreenToWorldPoint(s), p);
        // The ray through the point's pixel passes through the point.
        Ray ray = c->ScreenPointToRay({s.x, s.y});
        Vector3 toPoint = (p - ray.origin).Normalized();
        EXPECT_NEAR(Vector3::Dot(toPoint, ray.direction), 1.0f, 1e-4f);
    }
}

TEST_F(CameraTest, GlMatricesAgreeWithTheScreenMath) {
    // The renderer draws with these matrices; game code picks with WorldToScreenPoint. They must agree.
    Camera* c = MakeCamera({3, 8, -12}, Quaternion::Euler(30, 15, 0));
    // The view matrix stands on the right because it is applied to the point first, the projection
    // after it.
    Matrix4x4 vp = c->ProjectionMatrix() * c->WorldToCameraMatrix();
    const Vector3 points[] = {{0, 0, 0}, {5, 2, 4}, {-6, 1, 10}};
    for (Vector3 p : points) {
        Vector3 ndc = vp.MultiplyPoint(p);
        Vector3 viewport = c->WorldToViewportPoint(p);
        // Clip coordinates run from -1 to 1 and viewport ones from 0 to 1, so -1 maps to 0, 0 to
        // 0.5 and 1 to 1.
        EXPECT_NEAR((ndc.x + 1) * 0.5f, viewport.x, 1e-4f);
        EXPECT_NEAR((ndc.y + 1) * 0.5f, viewport.y, 1e-4f);
        EXPECT_GT(ndc.z, -1.0f);
        EXPECT_LT(ndc.z, 1.0f);
    }
    // Depth runs from -1 on the near plane to 1 on the far one.
    Vector3 forward = c->transform().Forward();
    EXPECT_NEAR(vp.MultiplyPoint(c->transform().Position() + forward * c->NearClipPlane()).z, -1.0f, 1e-3f);
    EXPECT_NEAR(vp.MultiplyPoint(c->transform().Position() + forward * c->FarClipPlane()).z, 1.0f, 1e-3f);
}

TEST_F(CameraTest, ScreenSizeComesFromTheEngineScreen) {
    engine.GetScreen().SetSize(800, 600);
    Camera* c = MakeCamera({0, 0, 0}, Quaternion::Identity());
    EXPECT_FLOAT_EQ(c->Aspect(), 800.0f / 600.0f);
    // A point on the view axis lands mid-screen, at 800 / 2 and 600 / 2, and its z stays the
    // distance in world units, not a 0 to 1 depth.
    Vector3 centre = c->WorldToScreenPoint({0, 0, 10});
    EXPECT_NEAR(centre.x, 400, 1e-3f);
    EXPECT_NEAR(centre.y, 300, 1e-3f);
    EXPECT_NEAR(centre.z, 10, 1e-4f);
}

TEST_F(CameraTest, RejectsPlanesThatEncloseNothing) {
    Camera* c = MakeCamera({0, 0, 0}, Quaternion::Identity());
    EXPECT_THROW(c->SetClipPlanes(0, 10), ArgumentOutOfRangeException);
    EXPECT_THROW(c->SetClipPlanes(5, 5), ArgumentOutOfRangeException);
    // NaN compares false with every number, so a range clamp alone could let it through; it has to
    // be refused. A merely excessive angle is clamped instead, 500 becoming 179.
    EXPECT_THROW(c->SetFieldOfView(std::nanf("")), ArgumentOutOfRangeException);
    c->SetFieldOfView(500);
    EXPECT_FLOAT_EQ(c->FieldOfView(), 179.0f);
}

TEST_F(CameraTest, MainPrefersTheTaggedCameraAndSkipsDisabledOnes) {
    Camera* first = MakeCamera({0, 0, 0}, Quaternion::Identity(), "First");
    Camera* tagged = MakeCamera({0, 0, 0}, Quaternion::Identity(), "Tagged");
    tagged->gameObject().SetTag(Camera::MainCameraTag);
    // The tagged camera was created second, so creation order alone would have picked the other
    // one.
    EXPECT_EQ(Camera::Main(engine.GetScene()), tagged);
    tagged->SetEnabled(false);
    EXPECT_EQ(Camera::Main(engine.GetScene()), first);
    first->gameObject().SetActive(false);
    EXPECT_EQ(Camera::Main(engine.GetScene()), nullptr);
}

}  // namespace
}  // namespace vg
