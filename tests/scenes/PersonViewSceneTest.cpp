// Zooming between the views in both courses: first person hides the player's third-person parts
// (the head with its hair, the hat) on the very frame the camera gets there, and third person gives
// every part back its own scale.
#include <gtest/gtest.h>

#include "engine/scene/Transform.h"
#include "game/skins/SkinList.h"
#include "tests/support/CourseFixture.h"

namespace vg {
namespace {

class PersonViewSceneTest : public ::testing::TestWithParam<bool>, public test::CourseFixture {
protected:
    PersonViewSceneTest() : CourseFixture(ControlScheme::KeyboardMouse) {}
    void SetUp() override {
        const bool onlyUp = GetParam();
        engine.Scenes().Register("Course", [this, onlyUp](Scene& scene) {
            scenes::BuildCourseScene(scene, services, Floor(), onlyUp);
            // Scene data of a smaller hat, so the two parts have different scales of their own.
            Transform* hat = scene.Find("Hat") ? &scene.Find("Hat")->transform() : nullptr;
            ASSERT_NE(hat, nullptr);
            hat->SetLocalScale(Vector3(0.5f, 0.5f, 0.5f));
        });
        engine.Scenes().LoadScene("Course");
        engine.RunFrames(2);
        FindPlayer();
        head = player.model->Find("Head");
        hat = head ? head->Find("Hat") : nullptr;
        ASSERT_NE(hat, nullptr);
        Seconds(0.5f);
    }
    void ExpectScales(float headScale, float hatScale, const std::string& when) const {
        EXPECT_EQ(head->LocalScale(), Vector3::One() * headScale) << when;
        EXPECT_EQ(hat->LocalScale(), Vector3::One() * hatScale) << when;
    }

    Transform* head = nullptr;
    Transform* hat = nullptr;
};

TEST_P(PersonViewSceneTest, ZoomingInHidesThePartsOnThatFrameAndZoomingOutGivesBackTheirOwnScales) {
    CameraMovement& camera = *player.cameraMovement;
    ASSERT_GE(player.skinLists.size(), 4u);
    ASSERT_FALSE(camera.FirstPersonPerspective());
    ExpectScales(1, 0.5f, "third person at the start");
    int notches = 0;
    for (; notches < 30 && !camera.FirstPersonPerspective(); ++notches) {
        In().Scroll(Vector2(0, 1));
        engine.RunFrame();
        // Each frame's late update follows that frame's view.
        if (camera.FirstPersonPerspective())
            ExpectScales(0, 0, "the frame the view became first person");
        else
            ExpectScales(1, 0.5f, "third person, notch " + std::to_string(notches));
    }
    ASSERT_TRUE(camera.FirstPersonPerspective());
    Seconds(0.5f);
    ExpectScales(0, 0, "staying in first person");
    In().Scroll(Vector2(0, -1));
    engine.RunFrame();
    ASSERT_FALSE(camera.FirstPersonPerspective());
    ExpectScales(1, 0.5f, "the frame the view went back to third person");
    // Walking about in third person keeps them.
    In().SetKey(KeyCode::W, true);
    Seconds(0.5f);
    In().SetKey(KeyCode::W, false);
    ExpectScales(1, 0.5f, "walking in third person");
}

INSTANTIATE_TEST_SUITE_P(Courses, PersonViewSceneTest, ::testing::Values(false, true),
                         [](const auto& info) { return info.param ? "OnlyUp" : "Obby"; });

}  // namespace
}  // namespace vg
