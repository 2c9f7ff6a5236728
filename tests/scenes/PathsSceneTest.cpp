// A bot body in the islands scene, driven as a behaviour task drives it: sent to a point behind a
// wall and up a step it follows the computed path; sent along the bridge it walks its waypoints.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "engine/Engine.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/Scene.h"
#include "game/bots/PathMovement.h"
#include "game/bots/PredefinedPathObject.h"
#include "tests/scenes/PathsScene.h"

namespace vg {
namespace {

float Horizontal(Vector3 a, Vector3 b) {
    return std::hypot(a.x - b.x, a.z - b.z);
}

// Distance on the ground plane from a point to a polyline.
float DistanceToPolyline(Vector3 p, const std::vector<Vector3>& line) {
    float best = 1e9f;
    for (size_t i = 0; i + 1 < line.size(); ++i) {
        Vector3 a = line[i], b = line[i + 1];
        float abx = b.x - a.x, abz = b.z - a.z;
        float len = abx * abx + abz * abz;
        float t = len > 0 ? std::clamp(((p.x - a.x) * abx + (p.z - a.z) * abz) / len, 0.0f, 1.0f) : 0.0f;
        best = std::min(best, std::hypot(p.x - (a.x + abx * t), p.z - (a.z + abz * t)));
    }
    return best;
}

class PathsSceneTest : public ::testing::Test {
protected:
    PathsSceneTest() {
        engine.Scenes().Register("Paths", [](Scene& scene) { scenes::BuildPathsScene(scene); });
        engine.Scenes().LoadScene("Paths");
        engine.RunFrames(30);  // the body settles on the island
        root = engine.GetScene().FindObjectOfType<scenes::PathsSceneRoot>();
        bot = root->Bot();
    }
    Vector3 Feet() const { return bot.bot->transform().Position() - Vector3(0, 0.9f, 0); }

    // Asks every frame, as a task does, until the movement ends; answers whether it ended by
    // arriving, and keeps the body's track.
    template <typename Ask>
    bool Drive(Ask&& ask, float seconds) {
        bool started = false;
        for (int frame = 0; frame < static_cast<int>(seconds * 60); ++frame) {
            if (!ask())
                return false;
            started |= bot.pathMovement->PathIterating();
            engine.RunFrame();
            track.push_back(Feet());
            if (started && !bot.pathMovement->PathIterating())
                return true;
        }
        return false;
    }

    Engine engine;
    scenes::PathsSceneRoot* root = nullptr;
    scenes::BotBodyParts bot;
    std::vector<Vector3> track;
};

TEST_F(PathsSceneTest, ABotSentBehindTheWallArrivesAlongTheComputedPath) {
    using scenes::paths_scene::FarSide;
    std::vector<Vector3> path;
    bool arrived = Drive(
        [&] {
            bool ok = bot.pathMovement->TryExecutePathMovement(FarSide);
            const PathIteration* it = bot.pathMovement->Iteration();
            if (path.empty() && it && it->PathCompleted())
                for (int i = 0; i < it->WayPointCount(); ++i) {
                    PathIteration probe = *it;
                    probe.SetCurrentWayPoint(i);
                    path.push_back(probe.WayPointPosition());
                }
            return ok;
        },
        20);
    ASSERT_TRUE(arrived);
    ASSERT_GE(path.size(), 10u);
    engine.RunFrames(30);  // it may arrive in the air over the step
    EXPECT_LT(Horizontal(Feet(), FarSide), 0.6f);
    EXPECT_NEAR(Feet().y, 2.0f, 0.1f);  // up on the step
    // Round the wall's open end, and never far from the path it was given.
    bool throughGap = false;
    for (size_t i = 1; i < track.size(); ++i) {
        if ((track[i - 1].x < -6) != (track[i].x < -6))
            throughGap |= track[i].z > 2.5f;
        EXPECT_LT(DistanceToPolyline(track[i], path), 1.2f) << "at frame " << i;
    }
    EXPECT_TRUE(throughGap);
}

TEST_F(PathsSceneTest, ABotSentAlongTheBridgeWalksItsWaypointsToTheOtherIsland) {
    Scene& scene = engine.GetScene();
    auto* bridge = scene.FindObjectOfType<PredefinedPathObject>();
    bool reverse = true;
    ASSERT_TRUE(bridge->IsPath(scene.Find("Island1"), scene.Find("Island2"), reverse));
    ASSERT_FALSE(reverse);
    const PredefinedPath& path = reverse ? bridge->ReversedPath() : bridge->Path();
    ASSERT_EQ(path.Points().size(), 12u);

    // To the bridge head first, as the task that chooses the bridge would.
    ASSERT_TRUE(Drive([&] { return bot.pathMovement->TryExecutePathMovement(Vector3(-1.5f, 1, 0.5f)); }, 20));
    track.clear();
    std::vector<int> wayPoints;
    ASSERT_TRUE(Drive(
        [&] {
            bool ok = bot.pathMovement->TryExecutePathMovement(&path);
            if (const PathIteration* it = bot.pathMovement->Iteration())
                if (wayPoints.empty() || wayPoints.back() != it->CurrentWayPoint())
                    wayPoints.push_back(it->CurrentWayPoint());
            return ok;
        },
        20));
    EXPECT_TRUE(std::is_sorted(wayPoints.begin(), wayPoints.end()));
    EXPECT_EQ(wayPoints.back(), 11);
    EXPECT_LT(Horizontal(Feet(), path.Points().back()), 0.6f);
    EXPECT_NEAR(Feet().y, 1.0f, 0.1f);  // on the second island
    // On the one-block bridge the body's centre never leaves the blocks.
    for (Vector3 p : track)
        if (p.x > 0 && p.x < 6) {
            EXPECT_NEAR(p.z, 0.5f, 0.5f);
            EXPECT_NEAR(p.y, 1.0f, 0.1f);
        }
}

TEST(PathsSceneRunTest, TheSameRunTakesTheSameTrack) {
    auto run = [] {
        Engine engine;
        engine.Scenes().Register("Paths", [](Scene& scene) { scenes::BuildPathsScene(scene); });
        engine.Scenes().LoadScene("Paths");
        engine.RunFrames(30);
        scenes::BotBodyParts bot = engine.GetScene().FindObjectOfType<scenes::PathsSceneRoot>()->Bot();
        std::vector<Vector3> track;
        for (int frame = 0; frame < 240; ++frame) {
            bot.pathMovement->TryExecutePathMovement(scenes::paths_scene::FarSide);
            engine.RunFrame();
            track.push_back(bot.bot->transform().Position());
        }
        return track;
    };
    EXPECT_EQ(run(), run());
}

}  // namespace
}  // namespace vg
