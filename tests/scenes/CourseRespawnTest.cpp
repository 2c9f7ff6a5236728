// Falling into the void under a course: the player is back at once at the last checkpoint done (or the
// start), facing that place's way, and an interstitial comes up at every death.
#include <gtest/gtest.h>

#include "engine/services/AdOverlay.h"
#include "engine/time/Time.h"
#include "engine/ui/Button.h"
#include "game/combat/life/CombatCharacter.h"
#include "game/control/camera/CameraMovement.h"
#include "game/courses/CourseLayout.h"
#include "game/courses/PointTrigger.h"
#include "game/courses/PointsContainer.h"
#include "scenes/CourseScenes.h"
#include "tests/support/CourseSession.h"

namespace vg {
namespace {

constexpr Vector2 StickCentre{190, 190};
constexpr float StickRadius = 115;
constexpr int StickFinger = 0;
const Vector3 CheckpointRotation{20, 90, 0};

class CourseRespawnTest : public ::testing::Test {
protected:
    CourseRespawnTest() {
        CourseLayout layout;
        layout.spawn = Vector3(0.5f, 1, 0.5f);
        layout.boxes.push_back({"grass", Vector3Int(-3, 0, -3), Vector3Int(3, 0, 10)});
        layout.checkpoints.push_back({Vector3Int(0, 1, 6), CheckpointRotation});
        session.engine.Scenes().Register("Ledge", [this, layout](Scene& scene) {
            scenes::BuildCourseScene(scene, session.services, layout, false);
        });
        session.engine.Scenes().LoadScene("Ledge");
        session.Seconds(0.5f);
        Scene& scene = session.GetScene();
        player = scene.FindObjectOfType<CombatCharacter>();
        camera = scene.FindObjectOfType<CameraMovement>();
        points = scene.FindObjectOfType<PointsContainer>();
    }

    Vector3 Body() const { return player->Root()->transform().Position(); }
    void HoldStick(float forward) {
        session.In().TouchBegan(StickFinger, StickCentre);
        session.engine.RunFrame();
        session.In().TouchMoved(StickFinger, StickCentre + Vector2(0, forward * StickRadius * 0.5f));
        session.engine.RunFrame();
        session.In().TouchMoved(StickFinger, StickCentre + Vector2(0, forward * StickRadius));
    }
    void ReleaseStick() { session.In().TouchEnded(StickFinger, StickCentre); }
    AdOverlay* Ad() { return session.GetScene().FindObjectOfType<AdOverlay>(); }
    // Walks off the edge, lets go of the stick while falling and waits for the death's interstitial.
    void WalkIntoTheVoid(float forward) {
        HoldStick(forward);
        ASSERT_GE(session.Until([&] { return Body().y < -1; }, 4), 0) << "not over the edge";
        ReleaseStick();
        ASSERT_GE(session.Until([&] { return Ad() != nullptr; }, 4), 0) << "no death";
    }
    void CloseTheAd() {
        ASSERT_NE(Ad(), nullptr);
        ASSERT_GE(session.Until([&] { return Ad()->CanClose(); }, 6), 0);
        session.Tap(Ad()->CloseButton()->gameObject());
        ASSERT_GE(
            session.Until([&] { return Ad() == nullptr && session.engine.GetTime().TimeScale() == 1; }, 1),
            0);
    }

    test::CourseSession session;
    CombatCharacter* player = nullptr;
    CameraMovement* camera = nullptr;
    PointsContainer* points = nullptr;
};

TEST_F(CourseRespawnTest, TheVoidBringsThePlayerBackAtTheLastCheckpointDoneOrTheStartWithAnAdEachTime) {
    ASSERT_NE(player, nullptr);
    ASSERT_NE(camera, nullptr);
    Vector3 start = Body();

    // Off the back edge before any checkpoint: back at the start, facing the course.
    WalkIntoTheVoid(-1);
    EXPECT_TRUE(player->Alive());
    EXPECT_NEAR((Body() - start).Magnitude(), 0, 0.05f);
    EXPECT_EQ(camera->TargetRotation(), Vector2(0, 0));
    EXPECT_FLOAT_EQ(session.engine.GetTime().TimeScale(), 0) << "the ad pauses the game";
    CloseTheAd();
    session.Seconds(0.5f);
    EXPECT_NEAR(Body().z, start.z, 0.05f) << "stands where it came back";

    // Through the checkpoint and off the front edge: back on the checkpoint, facing its way.
    WalkIntoTheVoid(1);
    ASSERT_TRUE(points->Points()[0]->Complete());
    Vector3 checkpoint = points->Points()[0]->transform().Position();
    EXPECT_NEAR((Body() - (checkpoint + Vector3(0, 1, 0))).Magnitude(), 0, 0.05f);
    EXPECT_EQ(camera->TargetRotation(), Vector2(CheckpointRotation.x, CheckpointRotation.y));
    CloseTheAd();
    session.Seconds(0.5f);
    EXPECT_TRUE(player->Alive());
    EXPECT_NEAR(Body().z, checkpoint.z, 0.05f);
    EXPECT_GT(Body().y, checkpoint.y);
}

}  // namespace
}  // namespace vg
