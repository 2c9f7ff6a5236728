// Requesting and following paths: when a new target replaces the path, how waypoints are passed,
// arrival, and what a failed path answers.
#include <gtest/gtest.h>

#include "engine/Engine.h"
#include "engine/scene/Scene.h"
#include "engine/services/paths/PathRequester.h"
#include "game/bots/PathMovement.h"
#include "game/bots/PredefinedPath.h"
#include "tests/support/FakeVoxels.h"

namespace vg {
namespace {

// Records the orders instead of moving anything, so the bot stays at the origin and the distances
// in these tests are fixed by the waypoints alone.
struct RecordingExecution : IBotMovementExecution {
    std::vector<Vector3> moves;
    int stops = 0;
    void ExecuteMovement(Vector3 direction) override { moves.push_back(direction); }
    void Stop() override { ++stops; }
};

class PathMovementTest : public ::testing::Test {
protected:
    // The voxel layer at y = -1 is the floor that path requests at y = 0 stand on. The requester
    // gets its queue and world before the movement gets the requester, and the execution is handed
    // over last, ahead of the first frame.
    PathMovementTest() {
        world.Fill({-30, -1, -30}, {30, -1, 30});
        GameObject* bot = engine.GetScene().CreateGameObject("Bot");
        jumpPoint = engine.GetScene().CreateGameObject("JumpPoint", &bot->transform());
        jumpPoint->transform().SetLocalPosition(Vector3(0, 0.25f, 0));
        auto* requester = bot->AddComponent<PathRequester>();
        requester->Setup(&engine.Paths(), &world);
        movement = bot->AddComponent<PathMovement>();
        movement->Setup(jumpPoint, requester);
        movement->Initialize(&execution);
        engine.RunFrame();
    }
    const PathIteration* Iteration() const { return movement->Iteration(); }

    Engine engine;
    test::FakeVoxels world;
    RecordingExecution execution;
    GameObject* jumpPoint = nullptr;
    PathMovement* movement = nullptr;
};

// Targets are compared with the one already held: 0.8 away keeps the path and leaves nothing
// pending, while 0.95 changes TargetPosition and queues one request. Both calls answer true, so
// the return value does not tell whether the path was replaced.
TEST_F(PathMovementTest, ATargetWithinNineTenthsOfTheLastKeepsThePath) {
    const struct {
        float offset;
        bool replaced;
    } cases[] = {{0.8f, false}, {0.95f, true}, {1.0f, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.offset);
        // Without the reset, the path left by the previous case could swallow the first request of
        // this one.
        movement->ResetIteration();
        EXPECT_TRUE(movement->TryExecutePathMovement(Vector3(5, 0, 5)));
        engine.RunFrame();
        ASSERT_TRUE(Iteration() && Iteration()->PathCompleted());
        EXPECT_TRUE(movement->TryExecutePathMovement(Vector3(5 + c.offset, 0, 5)));
        EXPECT_EQ(movement->TargetPosition(), c.replaced ? Vector3(5 + c.offset, 0, 5) : Vector3(5, 0, 5));
        EXPECT_EQ(engine.Paths().Pending(), c.replaced ? 1u : 0u);
        engine.RunFrame();
        EXPECT_TRUE(Iteration()->PathCompleted());
    }
}

TEST_F(PathMovementTest, NewTargetsWaitForThePathBeingComputed) {
    EXPECT_TRUE(movement->TryExecutePathMovement(Vector3(5, 0, 5)));
    EXPECT_TRUE(Iteration()->PathNotCalculated());
    // No frame has run, so the first request is still queued. This target is ten units away, far
    // beyond the replacing distance, yet it is accepted with true and dropped.
    EXPECT_TRUE(movement->TryExecutePathMovement(Vector3(-5, 0, 5)));
    EXPECT_EQ(movement->TargetPosition(), Vector3(5, 0, 5));
    EXPECT_EQ(engine.Paths().Pending(), 1u);
}

TEST_F(PathMovementTest, AfterAResetTheRememberedTargetIsTheOrigin) {
    movement->TryExecutePathMovement(Vector3(5, 0, 5));
    movement->ResetIteration();
    EXPECT_EQ(movement->TargetPosition(), Vector3::Zero());
    EXPECT_GT(execution.stops, 0);
    // The remembered target is now the origin, and this one is about 0.71 from it, within 0.9. The
    // call answers true although no path is started.
    EXPECT_TRUE(movement->TryExecutePathMovement(Vector3(0.5f, 0, 0.5f)));
    EXPECT_FALSE(movement->PathIterating());
}

TEST_F(PathMovementTest, WaypointsArePassedByHorizontalDistance) {
    // The first waypoint is 1.5 away on the plane but nearly five units up. It is passed in a
    // single frame, so height does not count.
    PredefinedPath path({Vector3(1.5f, 5, 0), Vector3(10, 0, 0)});
    EXPECT_TRUE(movement->TryExecutePathMovement(&path));
    engine.RunFrame();
    EXPECT_EQ(Iteration()->CurrentWayPoint(), 1);
    ASSERT_FALSE(execution.moves.empty());
    // The direction is the plain difference from the jump point, neither normalised nor flattened:
    // here (10, -0.25, 0).
    EXPECT_EQ(execution.moves.back(), Vector3(10, 0, 0) - jumpPoint->transform().Position());
}

// Arrival needs a horizontal distance below 0.5: 0.49 arrives even with the waypoint three units
// up, while exactly 0.5 still moves on.
TEST_F(PathMovementTest, ArrivesWithinHalfABlockOfTheLastWaypoint) {
    const struct {
        Vector3 last;
        bool arrived;
    } cases[] = {{{0.49f, 0, 0}, true}, {{0, 3, 0.49f}, true}, {{0.5f, 0, 0}, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.last.x + c.last.z);
        movement->ResetIteration();
        // Cleared after ResetIteration, because a reset can stop the execution and would add to
        // the count. Assigning to the same object keeps the pointer given to the movement valid.
        execution = {};
        // The first waypoint is near enough to be passed in the same frame, so that one frame also
        // judges the distance to the last.
        PredefinedPath path({Vector3(0, 0, 1.5f), c.last});
        movement->TryExecutePathMovement(&path);
        engine.RunFrame();
        EXPECT_EQ(movement->PathIterating(), !c.arrived);
        EXPECT_EQ(execution.stops, c.arrived ? 1 : 0);
        EXPECT_EQ(execution.moves.empty(), c.arrived);
    }
}

TEST_F(PathMovementTest, ANewTargetIsIgnoredOnTheLastWaypoint) {
    // The last waypoint is about 0.71 away: the iteration is already on it but has not arrived,
    // which is the state this test needs.
    PredefinedPath path({Vector3(0, 0, 1.5f), Vector3(0.5f, 0, 0.5f)});
    movement->TryExecutePathMovement(&path);
    engine.RunFrame();
    const PathIteration* onLast = Iteration();
    ASSERT_TRUE(onLast && onLast->ReachedEnd());
    EXPECT_TRUE(movement->TryExecutePathMovement(Vector3(10, 0, 10)));
    PredefinedPath other({Vector3(-8, 0, 0)});
    EXPECT_TRUE(movement->TryExecutePathMovement(&other));
    // Comparing the pointers shows that the same iteration is still held, although both calls
    // above answered true.
    EXPECT_EQ(Iteration(), onLast);
    EXPECT_EQ(movement->TargetPosition(), Vector3(0.5f, 0, 0.5f));
    EXPECT_EQ(engine.Paths().Pending(), 0u);
}

TEST_F(PathMovementTest, AFailedPathAnswersFalseUntilAFarEnoughTargetReplacesIt) {
    // No floor there: the request fails with no point at all.
    EXPECT_TRUE(movement->TryExecutePathMovement(Vector3(5, 20, 5)));
    engine.RunFrame();
    const PathIteration* failed = Iteration();
    ASSERT_TRUE(failed && failed->PathFailed());
    EXPECT_EQ(failed->WayPointCount(), 0);
    EXPECT_FALSE(movement->TryExecutePathMovement(Vector3(5, 20, 5)));
    // Half a unit from the failed target is still within the keeping distance, so the failed
    // iteration stays and keeps answering false. The later target, twenty units lower, is far
    // enough to start a new request.
    EXPECT_FALSE(movement->TryExecutePathMovement(Vector3(5.5f, 20, 5)));
    EXPECT_EQ(Iteration(), failed);
    engine.RunFrame();
    EXPECT_TRUE(execution.moves.empty());  // never followed

    EXPECT_TRUE(movement->TryExecutePathMovement(Vector3(5, 0, 5)));
    engine.RunFrame();
    EXPECT_TRUE(Iteration()->PathCompleted());
}

TEST_F(PathMovementTest, AbsentTargetsAndEmptyPathsFail) {
    // The casts choose the overload, since a bare nullptr would fit both pointer types.
    EXPECT_FALSE(movement->TryExecutePathMovement(static_cast<const GameObject*>(nullptr)));
    EXPECT_FALSE(movement->TryExecutePathMovement(static_cast<const PredefinedPath*>(nullptr)));
    PredefinedPath empty;
    EXPECT_FALSE(movement->TryExecutePathMovement(&empty));
    EXPECT_FALSE(movement->PathIterating());

    GameObject* target = engine.GetScene().CreateGameObject("Target");
    target->transform().SetPosition(Vector3(6, 0, 0));
    EXPECT_TRUE(movement->TryExecutePathMovement(target));
    EXPECT_EQ(movement->TargetPosition(), Vector3(6, 0, 0));
}

}  // namespace
}  // namespace vg
