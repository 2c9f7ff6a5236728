/*
 * Checks which chunk-sized boxes a frustum lets through. It is built from a view-projection
 * matrix, the eye and a greatest distance, and a box has to pass both the planes and the distance.
 */
#include "engine/render/Frustum.h"

#include <gtest/gtest.h>

#include "engine/render/Camera.h"

namespace vg {
namespace {

// A box is given by its lowest corner; the test adds 16 on each axis for the opposite one.
struct Case {
    const char* what;
    Vector3 min;
    bool shows;
};

// A camera at the origin looking along +z with 60 degrees of view and a far plane at 100.
TEST(FrustumTest, KeepsChunksInViewAndDropsThoseBehindBesideOrBeyond) {
    const Matrix4x4 vp = Camera::PerspectiveMatrix(60, 16.0f / 9.0f, 0.1f, 100) *
                         Camera::ViewMatrix(Vector3::Zero(), Quaternion::Identity());
    const Frustum frustum(vp, Vector3::Zero(), 100);
    // At depth z the view reaches tan 30 * 16 / 9 * z, about 1.03 z, to either side. The last box
    // spans x from -40 to -24 and the edge at its near side, z = 30, is at about -31, so it is cut
    // and must be kept.
    const Case cases[] = {
        {"ahead", {-8, -8, 20}, true},
        {"around the eye", {-8, -8, -8}, true},
        {"behind", {-8, -8, -40}, false},
        {"far to the right", {200, -8, 20}, false},
        {"far above", {-8, 150, 20}, false},
        {"beyond the far plane", {-8, -8, 120}, false},
        {"straddling the left edge", {-40, -8, 30}, true},
    };
    for (const Case& c : cases)
        EXPECT_EQ(frustum.MayShow(c.min, c.min + Vector3{16, 16, 16}), c.shows) << c.what;
}

TEST(FrustumTest, DistanceDropsChunksInsideTheViewButTooFar) {
    const Matrix4x4 vp = Camera::PerspectiveMatrix(60, 1, 0.1f, 1000) *
                         Camera::ViewMatrix(Vector3::Zero(), Quaternion::Identity());
    // The far plane is at 1000, so the distance of 50 decides alone. The first box begins at 40
    // and is kept though it ends at 56; the second begins at 60.
    const Frustum frustum(vp, Vector3::Zero(), 50);
    EXPECT_TRUE(frustum.MayShow({-8, -8, 40}, {8, 8, 56}));
    EXPECT_FALSE(frustum.MayShow({-8, -8, 60}, {8, 8, 76}));
}

}  // namespace
}  // namespace vg
