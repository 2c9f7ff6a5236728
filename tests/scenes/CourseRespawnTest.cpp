// Falling into the void under a course: the player is back at once at the last checkpoint done (or the
// start), facing that place's way; every death asks for an interstitial, and the ad network fills one
// at most once a minute.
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
    // Walks off the edge, lets go of the stick while falling and waits for the respawn; then the
    // death's interstitial shows, or the network's frequency cap leaves it out.
    void WalkIntoTheVoid(float forward, bool adShows = true) {
        HoldStick(forward);
        ASSERT_GE(session.Until([&] { return Body().y < -1; }, 4), 0) << "not over the edge";
        ReleaseStick();
        ASSERT_GE(session.Until([&] { return Body().y > 0; }, 4), 0) << "no death";
        respawnedAt = Body();
        // The network answers at the start of the next frame.
        session.engine.RunFrames(2);
        EXPECT_EQ(Ad() != nullptr, adShows);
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
    Vector3 respawnedAt;
};

TEST_F(CourseRespawnTest, TheVoidBringsThePlayerBackAtTheLastCheckpointDoneOrTheStartWithAnAdAMinuteApart) {
    ASSERT_NE(player, nullptr);
    ASSERT_NE(camera, nullptr);
    Vector3 start = Body();

    // Off the back edge before any checkpoint: back at the start, facing the course.
    WalkIntoTheVoid(-1);
    EXPECT_TRUE(player->Alive());
    EXPECT_NEAR((respawnedAt - start).Magnitude(), 0, 0.05f);
    EXPECT_EQ(camera->TargetRotation(), Vector2(0, 0));
    EXPECT_FLOAT_EQ(session.engine.GetTime().TimeScale(), 0) << "the ad pauses the game";
    CloseTheAd();
    session.Seconds(0.5f);
    EXPECT_NEAR(Body().z, start.z, 0.05f) << "stands where it came back";

    // Through the checkpoint and off the front edge, seconds after the ad: back on the checkpoint,
    // facing its way, with no second ad.
    WalkIntoTheVoid(1, false);
    ASSERT_TRUE(points->Points()[0]->Complete());
    Vector3 checkpoint = points->Points()[0]->transform().Position();
    EXPECT_NEAR((respawnedAt - (checkpoint + Vector3(0, 1, 0))).Magnitude(), 0, 0.05f);
    EXPECT_EQ(camera->TargetRotation(), Vector2(CheckpointRotation.x, CheckpointRotation.y));
    EXPECT_FLOAT_EQ(session.engine.GetTime().TimeScale(), 1) << "the game plays on";
    session.Seconds(0.5f);
    EXPECT_TRUE(player->Alive());
    EXPECT_NEAR(Body().z, checkpoint.z, 0.05f);
    EXPECT_GT(Body().y, checkpoint.y);

    // A minute after the first ad, the next death shows one again.
    session.Seconds(60);
    WalkIntoTheVoid(1);
    CloseTheAd();
}

}  // namespace
}  // namespace vg
