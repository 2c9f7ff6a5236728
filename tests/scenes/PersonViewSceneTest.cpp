// Zooming between the views in both courses and on a BedWars island: first person hides the
// player's third-person parts (the whole figure) on the very frame the camera gets there, and third
// person gives every part back its own scale.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/scene/Transform.h"
#include "game/control/camera/CameraMovement.h"
#include "game/skins/SkinCatalogue.h"
#include "game/skins/SkinList.h"
#include "scenes/parts/PlayerTemplate.h"
#include "tests/support/BedWarsPlay.h"
#include "tests/support/CourseFixture.h"

namespace vg {
namespace {

Transform* FindDeep(Transform& from, const std::string& name) {
    if (from.gameObject().Name() == name)
        return &from;
    for (Transform* child : from.Children())
        if (Transform* found = FindDeep(*child, name))
            return found;
    return nullptr;
}

// Every part the skin lists hide in first person, under the player's model, with the scale it had
// once the scene started.
class HiddenParts {
public:
    HiddenParts(Transform& model, const SkinCatalogue& catalogue) {
        for (const SkinListData& list : catalogue.lists)
            for (const std::string& name : list.thirdPersonParts) {
                Transform* part = FindDeep(model, name);
                EXPECT_NE(part, nullptr) << name;
                if (part)
                    _parts.push_back({name, part, part->LocalScale()});
            }
    }
    void Expect(bool hidden, const std::string& when) const {
        for (const Part& part : _parts)
            EXPECT_EQ(part.transform->LocalScale(), hidden ? Vector3::Zero() : part.own)
                << part.name << ", " << when;
    }
    size_t Count() const { return _parts.size(); }

private:
    struct Part {
        std::string name;
        Transform* transform;
        Vector3 own;
    };
    std::vector<Part> _parts;
};

// Scrolls in notch by notch to first person, stays, scrolls one notch back out and walks: every
// frame's late update follows that frame's view.
void ZoomInAndOut(Engine& engine, CameraMovement& camera, const HiddenParts& parts) {
    ASSERT_FALSE(camera.FirstPersonPerspective());
    parts.Expect(false, "third person at the start");
    for (int notches = 0; notches < 30 && !camera.FirstPersonPerspective(); ++notches) {
        engine.GetInput().Scroll(Vector2(0, 1));
        engine.RunFrame();
        parts.Expect(camera.FirstPersonPerspective(), camera.FirstPersonPerspective()
                                                          ? "the frame the view became first person"
                                                          : "third person, notch " + std::to_string(notches));
    }
    ASSERT_TRUE(camera.FirstPersonPerspective());
    engine.RunFrames(30);
    parts.Expect(true, "staying in first person");
    engine.GetInput().Scroll(Vector2(0, -1));
    engine.RunFrame();
    ASSERT_FALSE(camera.FirstPersonPerspective());
    parts.Expect(false, "the frame the view went back to third person");
    engine.GetInput().SetKey(KeyCode::W, true);
    engine.RunFrames(30);
    engine.GetInput().SetKey(KeyCode::W, false);
    parts.Expect(false, "walking in third person");
}

class PersonViewSceneTest : public ::testing::TestWithParam<bool>, public test::CourseFixture {
protected:
    PersonViewSceneTest() : CourseFixture(ControlScheme::KeyboardMouse) {}
    void SetUp() override {
        const bool onlyUp = GetParam();
        engine.Scenes().Register("Course", [this, onlyUp](Scene& scene) {
            scenes::BuildCourseScene(scene, services, Floor(), onlyUp);
            // Scene data of a smaller hat, so the parts have different scales of their own.
            Transform* hat = scene.Find("Hat") ? &scene.Find("Hat")->transform() : nullptr;
            ASSERT_NE(hat, nullptr);
            hat->SetLocalScale(Vector3(0.5f, 0.5f, 0.5f));
        });
        engine.Scenes().LoadScene("Course");
        engine.RunFrames(2);
        FindPlayer();
        Seconds(0.5f);
    }
};

TEST_P(PersonViewSceneTest, ZoomingInHidesThePartsOnThatFrameAndZoomingOutGivesBackTheirOwnScales) {
    ASSERT_GE(player.skinLists.size(), 4u);
    HiddenParts parts(*player.model, session.Skins());
    // The head with its hair, the hat, the torso with the arms, the legs: nothing of the body is
    // left under a camera that sits in the head.
    EXPECT_EQ(parts.Count(), 7u);
    Transform* hat = FindDeep(*player.model, "Hat");
    ASSERT_NE(hat, nullptr);
    ASSERT_EQ(hat->LocalScale(), Vector3(0.5f, 0.5f, 0.5f));
    ZoomInAndOut(engine, *player.cameraMovement, parts);
}

INSTANTIATE_TEST_SUITE_P(Courses, PersonViewSceneTest, ::testing::Values(false, true),
                         [](const auto& info) { return info.param ? "OnlyUp" : "Obby"; });

TEST(PersonViewBedWarsTest, ZoomingInOnTheIslandHidesThePartsAndZoomingOutGivesThemBack) {
    test::BedWarsPlay play(false, false);
    auto* camera = play.GetScene().FindObjectOfType<CameraMovement>();
    ASSERT_NE(camera, nullptr);
    scenes::PlayerParts player = scenes::FindPlayerParts(camera->transform().Parent()->gameObject());
    ASSERT_NE(player.model, nullptr);
    ASSERT_GE(player.skinLists.size(), 4u);
    play.Seconds(0.5f);
    ZoomInAndOut(play.engine, *camera,
                 HiddenParts(*player.model, SkinCatalogue::Load(SkinCatalogue::DefaultPath())));
}

}  // namespace
}  // namespace vg
