// The cursor, the crosshair and the controls they gate, as a player meets them: aiming in first
// person with keyboard and mouse, a panel opened over the Sandbox, a won match, and touch.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/render/Camera.h"
#include "engine/services/SettingsStoreMemory.h"
#include "engine/ui/Image.h"
#include "game/combat/teams/ITeam.h"
#include "game/control/camera/CameraMovement.h"
#include "game/control/movement/MovementRoot.h"
#include "game/items/inventory/InventoryView.h"
#include "game/services/CursorPresenter.h"
#include "tests/support/CourseFixture.h"
#include "tests/support/SandboxPlay.h"

namespace vg {
namespace {

// Checks how the camera's perspective, an open panel and a won match decide whether the crosshair
// shows, whether the cursor is locked and whether the mouse turns the view. The tests go to first
// person first, because in third person the crosshair is hidden and the cursor free anyway. They
// then change one condition and run a frame or more before reading the result. Turning is judged
// by the main camera's world rotation before and after mouse motion.
bool CrosshairVisible(Scene& scene) {
    // Inactive images are searched as well, so a hidden crosshair is found and gives false, while
    // the failure below is kept for a scene that has none.
    for (Image* image : scene.FindObjectsOfType<Image>(true))
        if (image->gameObject().Name() == "Crosshair")
            return image->gameObject().ActiveInHierarchy();
    ADD_FAILURE() << "the scene has no crosshair";
    return false;
}

// The view as drawn: the main camera's rotation in the world.
Quaternion ViewRotation(Scene& scene) {
    return Camera::Main(scene)->transform().Rotation();
}

// A quaternion and its negative are the same rotation, hence the absolute value. The dot product
// is the cosine of half the angle between them, so 0.99999 accepts a difference of about half a
// degree.
bool SameRotation(Quaternion a, Quaternion b) {
    return std::fabs(Quaternion::Dot(a, b)) > 0.99999f;
}

// Scrolls one notch a frame and stops at the first that reaches first person. The cap of 20 keeps
// a camera that never gets there from looping forever, so callers have to assert the outcome
// themselves. The two frames at the end let the cursor and crosshair follow.
void ZoomToFirstPerson(Engine& engine, CameraMovement& camera) {
    for (int notch = 0; notch < 20 && !camera.FirstPersonPerspective(); ++notch) {
        engine.GetInput().Scroll(Vector2(0, 1));
        engine.RunFrame();
    }
    engine.RunFrames(2);
}

class CursorCourseTest : public ::testing::TestWithParam<ControlScheme>, public test::CourseFixture {
protected:
    // GetParam can be used this early because GoogleTest sets the parameter before it creates the
    // test object.
    CursorCourseTest() : test::CourseFixture(GetParam()) {}
    void SetUp() override {
        Build(Floor());
        Seconds(0.5f);
    }
};

TEST_P(CursorCourseTest, FirstPersonShowsTheCrosshairAndCapturesTheCursorOnlyWithKeyboardAndMouse) {
    const bool keyboard = GetParam() == ControlScheme::KeyboardMouse;
    auto* presenter = engine.GetScene().FindObjectOfType<CursorPresenter>();
    ASSERT_NE(presenter, nullptr);
    EXPECT_TRUE(presenter->Initialized()) << "the course root hands it the movement router";
    EXPECT_FALSE(CrosshairVisible(engine.GetScene())) << "third person: no crosshair";
    EXPECT_NE(In().LockState(), CursorLockMode::Locked);
    // The wheel on the desktop, a pinch on touch: both end in the camera's distance.
    for (int step = 0; step < 20 && !player.cameraMovement->FirstPersonPerspective(); ++step)
        player.cameraMovement->ChangeDistance(-0.5f);
    engine.RunFrames(2);
    ASSERT_TRUE(player.cameraMovement->FirstPersonPerspective());
    // All four checks hang on the control scheme: with touch, first person leaves the crosshair
    // hidden and the cursor visible and unlocked.
    EXPECT_EQ(CrosshairVisible(engine.GetScene()), keyboard);
    EXPECT_EQ(presenter->CrosshairShown(), keyboard);
    EXPECT_EQ(In().LockState() == CursorLockMode::Locked, keyboard);
    EXPECT_EQ(In().CursorVisible(), !keyboard);
}

INSTANTIATE_TEST_SUITE_P(Controls, CursorCourseTest,
                         ::testing::Values(ControlScheme::KeyboardMouse, ControlScheme::Touch),
                         [](const auto& info) {
                             return info.param == ControlScheme::KeyboardMouse ? "Keyboard" : "Touch";
                         });

// The player has won: every frame of it, nothing turns any more and the cursor is free.
class WonMatch final : public ITeamList {
public:
    bool PlayerWin() const override { return true; }
    bool TryFindCharacterTeam(const ICombatCharacter&, ITeam*&) const override { return false; }
};

TEST(CursorWinTest, AWonMatchHidesTheCrosshairAndStopsTurning) {
    test::CourseFixture course(ControlScheme::KeyboardMouse);
    course.Build(test::CourseFixture::Floor());
    ZoomToFirstPerson(course.engine, *course.player.cameraMovement);
    ASSERT_TRUE(CrosshairVisible(course.engine.GetScene()));
    auto* presenter = course.engine.GetScene().FindObjectOfType<CursorPresenter>();
    // The course's own router, so whatever the presenter switches off acts on the controls that
    // turn this view.
    auto* router = course.engine.GetScene().FindObjectOfType<MovementRoot>()->MovementRouter();
    WonMatch won;
    presenter->Initialize(&won, router, nullptr, nullptr);
    // The presenter needs a frame to act on the win, and the reference view is taken only after
    // it.
    course.engine.RunFrame();
    EXPECT_FALSE(CrosshairVisible(course.engine.GetScene()));
    EXPECT_NE(course.In().LockState(), CursorLockMode::Locked);
    Quaternion view = ViewRotation(course.engine.GetScene());
    // Ten moves of 40 make 400 pixels. CourseKeyboardTest expects 20 degrees from that much
    // dragging, far beyond the half degree SameRotation lets through.
    for (int i = 0; i < 10; ++i) {
        course.In().AddMouseDelta(Vector2(40, 0));
        course.engine.RunFrame();
    }
    EXPECT_TRUE(SameRotation(ViewRotation(course.engine.GetScene()), view)) << "the view no longer turns";
}

TEST(CursorSandboxTest, TheInventoryPanelFreesTheCursorAndStopsTurningUntilItCloses) {
    // Declared before play, which is built on it, so that it is destroyed after it.
    SettingsStoreMemory store;
    test::SandboxPlay play(store);
    auto* camera = play.GetScene().FindObjectOfType<CameraMovement>();
    ZoomToFirstPerson(play.engine, *camera);
    ASSERT_TRUE(camera->FirstPersonPerspective());
    ASSERT_TRUE(CrosshairVisible(play.GetScene()));
    EXPECT_EQ(play.In().LockState(), CursorLockMode::Locked);

    play.Press(KeyCode::E);
    ASSERT_TRUE(play.GetScene().FindObjectOfType<InventoryView>()->Opened());
    play.engine.RunFrame();
    EXPECT_FALSE(CrosshairVisible(play.GetScene()));
    EXPECT_NE(play.In().LockState(), CursorLockMode::Locked);
    EXPECT_TRUE(play.In().CursorVisible());
    // Taken with the panel open and used twice: the view must still match it behind the panel and
    // must have left it once the panel is closed.
    Quaternion view = ViewRotation(play.GetScene());
    for (int i = 0; i < 10; ++i) {
        play.In().AddMouseDelta(Vector2(40, 0));
        play.engine.RunFrame();
    }
    EXPECT_TRUE(SameRotation(ViewRotation(play.GetScene()), view))
        << "the view stands still behind the panel";

    play.Press(KeyCode::E);
    play.engine.RunFrame();
    EXPECT_TRUE(CrosshairVisible(play.GetScene()));
    EXPECT_EQ(play.In().LockState(), CursorLockMode::Locked);
    // The same motion as before now has to turn the view, which shows that the panel held it still
    // and not a mouse that never reached the camera.
    for (int i = 0; i < 10; ++i) {
        play.In().AddMouseDelta(Vector2(40, 0));
        play.engine.RunFrame();
    }
    EXPECT_FALSE(SameRotation(ViewRotation(play.GetScene()), view))
        << "closed, the mouse turns the view again";
}

}  // namespace
}  // namespace vg
