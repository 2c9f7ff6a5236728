// Predefined paths: the points of a run, reversing and merging, and which way a path object joins
// two islands.
#include <gtest/gtest.h>

#include "engine/Engine.h"
#include "engine/scene/Scene.h"
#include "game/bots/PredefinedPath.h"
#include "game/bots/PredefinedPathObject.h"

namespace vg {
namespace {

// A run of length 3 has four points, both ends included. They lie one above the start and half a
// cell to the side of the walking direction: from (10, 2, 4) along x the first is (10, 3, 4.5),
// and with zOffset the run goes along z and the half moves to x.
TEST(PredefinedPathTest, ARunGoesOneCellPerPointAboveItsStart) {
    const struct {
        bool zOffset;
        std::vector<Vector3> points;
    } cases[] = {
        {false, {{10, 3, 4.5f}, {11, 3, 4.5f}, {12, 3, 4.5f}, {13, 3, 4.5f}}},
        {true, {{10.5f, 3, 4}, {10.5f, 3, 5}, {10.5f, 3, 6}, {10.5f, 3, 7}}},
    };
    for (const auto& c : cases) {
        PredefinedPath path(Vector3(10, 2, 4), 3, c.zOffset);
        EXPECT_EQ(path.VectorPath(), c.points);
        EXPECT_EQ(path.CompleteState(), PathState::Complete);
    }
}

TEST(PredefinedPathTest, ReversingAndMergingMakeNewPaths) {
    PredefinedPath a({{0, 0, 0}, {1, 0, 0}});
    PredefinedPath b({{5, 0, 0}});
    EXPECT_EQ(a.MergePath(b).VectorPath(), (std::vector<Vector3>{{0, 0, 0}, {1, 0, 0}, {5, 0, 0}}));
    EXPECT_EQ(a.ReversePath().VectorPath(), (std::vector<Vector3>{{1, 0, 0}, {0, 0, 0}}));
    std::vector<Vector3> copy = a.VectorPath();
    copy.clear();
    // Still two points: merging, reversing and emptying the copy have left the source path as it
    // was.
    EXPECT_EQ(a.VectorPath().size(), 2u);
}

TEST(PredefinedPathTest, AnObjectBuildsItsPathFromItsPartsAndAnswersBothWays) {
    Engine engine;
    Scene& scene = engine.GetScene();
    GameObject* a = scene.CreateGameObject("A");
    GameObject* b = scene.CreateGameObject("B");
    GameObject* c = scene.CreateGameObject("C");
    GameObject* run1 = scene.CreateGameObject("Run1");
    run1->transform().SetPosition(Vector3(0, 0, 0));
    GameObject* run2 = scene.CreateGameObject("Run2");
    run2->transform().SetPosition(Vector3(2, 0, 0));
    auto* object = scene.CreateGameObject("Bridge")->AddComponent<PredefinedPathObject>();
    // The parts are joined in the order given. Run1 goes along x from the origin and gives two
    // points, then Run2 goes along z from x = 2 and gives two more.
    object->Setup({PathPart(run1, 1, false), PathPart(run2, 1, true)}, a, b);
    auto* loop = scene.CreateGameObject("Loop")->AddComponent<PredefinedPathObject>();
    loop->Setup({PathPart(run1, 0, false)}, a, a);
    // The frame lets the path objects start and build their paths before they are read.
    engine.RunFrame();

    std::vector<Vector3> expected{{0, 1, 0.5f}, {1, 1, 0.5f}, {2.5f, 1, 0}, {2.5f, 1, 1}};
    EXPECT_EQ(object->Path().VectorPath(), expected);
    std::reverse(expected.begin(), expected.end());
    EXPECT_EQ(object->ReversedPath().VectorPath(), expected);

    // Setup names the islands as from A to B, so asking for B to A joins with reverse set. The
    // loop matches in both directions and is expected to report reverse.
    const struct {
        const PredefinedPathObject* object;
        GameObject *from, *to;
        bool joins, reverse;
    } cases[] = {
        {object, a, b, true, false},  {object, b, a, true, true}, {object, a, c, false, false},
        {object, c, b, false, false}, {loop, a, a, true, true},
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(k.from->Name() + "->" + k.to->Name());
        // Starts as the opposite of the expected value, so a case passes only if IsPath writes the
        // flag, even where it answers false.
        bool reverse = !k.reverse;
        EXPECT_EQ(k.object->IsPath(k.from, k.to, reverse), k.joins);
        EXPECT_EQ(reverse, k.reverse);
    }
}

}  // namespace
}  // namespace vg
