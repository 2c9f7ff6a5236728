// The voxel path finder on small fixture worlds: optimal costs, climbing rules, fresh reads of the
// world, the node bound, cancelling and delivery at the frame start.
#include <gtest/gtest.h>

#include <limits>
#include <map>
#include <queue>
#include <set>

#include "engine/Engine.h"
#include "engine/core/Log.h"
#include "engine/services/paths/VoxelGraph.h"
#include "engine/services/paths/VoxelPathFinder.h"
#include "engine/services/paths/VoxelSearch.h"
#include "tests/support/FakeVoxels.h"

namespace vg {
namespace {

// The middle of the cell's floor, where a walker stands: cell {1, 1, 2} gives (1.5, 1, 2.5).
Vector3 Feet(Vector3Int c) {
    return {static_cast<float>(c.x) + 0.5f, static_cast<float>(c.y), static_cast<float>(c.z) + 0.5f};
}

// Leaves a margin around the fixtures. Cells outside a snapshot read as solid, so a box cut tight
// to the floor would put walls and a ceiling right against it.
VoxelSnapshot Snap(const test::FakeVoxels& world) {
    return VoxelSnapshot::Take(world, {-4, -4, -4}, {24, 12, 24});
}

// Plain Dijkstra on the same moves, as the reference for the cheapest cost.
float DijkstraCost(const VoxelSnapshot& world, Vector3Int start, Vector3Int goal) {
    VoxelGraph graph(world);
    std::map<Vector3Int, float> best{{start, 0.0f}};
    using Entry = std::pair<float, Vector3Int>;
    std::priority_queue<Entry, std::vector<Entry>, std::greater<>> open;
    open.push({0.0f, start});
    while (!open.empty()) {
        auto [g, cell] = open.top();
        open.pop();
        // The queue cannot lower the cost of an entry, so a cheaper route to a cell is pushed as a
        // second one. The older, dearer entry is dropped when it comes up.
        if (g > best[cell])
            continue;
        // The entry with the lowest cost is taken first, so with no negative move costs the goal's
        // cost is final when it is taken out, not when it is first seen.
        if (cell == goal)
            return g;
        graph.ForEachMove(cell, [&](Vector3Int next, float cost) {
            auto it = best.find(next);
            if (it == best.end() || g + cost < it->second) {
                best[next] = g + cost;
                open.push({g + cost, next});
            }
        });
    }
    // The goal cannot be reached. No real path costs less than zero, so the comparison in the test
    // would fail.
    return -1;
}

// Walls are pairs of opposite corners, both included, filled on top of a floor at y = 0. A walker
// on the bare floor is therefore in a cell with y = 1.
struct CostCase {
    const char* name;
    std::vector<std::pair<Vector3Int, Vector3Int>> walls;
    Vector3Int start, goal;
};

// The walls leave different things to weigh: the gap is only at z = 6, the low wall can be climbed
// or passed, and the terrace, solid up to y = 3 across the whole width, can only be left by
// dropping three blocks.
TEST(VoxelPathFinderTest, CostsWhatDijkstraFindsOnTheSameGraph) {
    const CostCase cases[] = {
        {"straight", {}, {1, 1, 1}, {12, 1, 7}},
        {"around a wall", {{{6, 1, 0}, {6, 2, 10}}}, {2, 1, 2}, {10, 1, 2}},
        {"through a gap in a wall",
         {{{6, 1, 0}, {6, 2, 5}}, {{6, 1, 7}, {6, 2, 14}}},
         {2, 1, 2},
         {10, 1, 12}},
        {"over a step or around it", {{{5, 1, 0}, {5, 1, 3}}, {{8, 1, 0}, {8, 2, 14}}}, {2, 1, 1}, {7, 1, 1}},
        {"down a terrace", {{{0, 1, 0}, {6, 3, 14}}}, {1, 4, 1}, {12, 1, 12}},
    };
    // One search object serves all the cases, so anything it wrongly kept from one world would
    // spoil the next.
    VoxelSearch search;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        test::FakeVoxels world;
        world.Fill({0, 0, 0}, {14, 0, 14});
        for (auto [from, to] : c.walls)
            world.Fill(from, to);
        VoxelSnapshot snapshot = Snap(world);
        VoxelSearchResult result = search.Find(snapshot, c.start, c.goal, 100000);
        ASSERT_EQ(result.outcome, VoxelSearchOutcome::Found);
        EXPECT_EQ(result.cells.front(), c.start);
        EXPECT_EQ(result.cells.back(), c.goal);
        // Costs are compared rather than cells because several routes can be equally cheap. The
        // tolerance allows for float sums added up in a different order.
        EXPECT_NEAR(result.cost, DijkstraCost(snapshot, c.start, c.goal), 1e-4f);
        VoxelGraph graph(snapshot);
        for (Vector3Int cell : result.cells)
            EXPECT_TRUE(graph.Walkable(cell));
    }
}

TEST(VoxelPathFinderTest, ClimbsOneBlockButNotTwo) {
    struct Case {
        const char* name;
        int wallHeight;
        bool reached;
    } cases[] = {{"one block", 1, true}, {"two blocks", 2, false}};
    VoxelSearch search;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        test::FakeVoxels world;
        world.Fill({0, 0, 0}, {10, 0, 4});
        // A raised floor from x = 5 on, the whole width of the strip.
        world.Fill({5, 1, 0}, {10, c.wallHeight, 4});
        // The cell on top of the raised floor: y = 2 for one block, y = 3 for two. That floor
        // spans the full width, so there is no way around the edge.
        Vector3Int goal(8, c.wallHeight + 1, 2);
        VoxelSearchResult result = search.Find(Snap(world), {1, 1, 2}, goal, 100000);
        EXPECT_EQ(result.outcome == VoxelSearchOutcome::Found, c.reached);
        // Not getting there must still give a partial result, not some other outcome.
        if (!c.reached) {
            EXPECT_EQ(result.outcome, VoxelSearchOutcome::Partial);
        }
    }
}

TEST(VoxelPathFinderTest, NoDiagonalPastACornerAndNoStepWithoutHeadroom) {
    test::FakeVoxels world;
    world.Fill({0, 0, 0}, {4, 0, 4});
    // The pillar is at x = 2, z = 1, right beside the walker at {1, 1, 1}. The cells {2, 1, 0} and
    // {2, 1, 2} are themselves free, so only the corner rule can forbid them.
    world.Fill({2, 1, 1}, {2, 2, 1});  // a pillar just east of the walker
    VoxelSnapshot snapshot = Snap(world);
    VoxelGraph graph(snapshot);
    std::set<Vector3Int> moves;
    graph.ForEachMove({1, 1, 1}, [&](Vector3Int n, float) { moves.insert(n); });
    EXPECT_FALSE(moves.count({2, 1, 0}));  // both diagonals east would cut its corners
    EXPECT_FALSE(moves.count({2, 1, 2}));
    // A diagonal away from the pillar stays allowed, which shows that diagonals as such are not
    // refused.
    EXPECT_TRUE(moves.count({0, 1, 0}));

    // The walker fills y = 1 and 2 at x = 1 and needs y = 3 free above to rise onto the step. The
    // cells over the step are open, so the ceiling over the start is all that blocks the climb.
    test::FakeVoxels low;
    low.Fill({0, 0, 0}, {4, 0, 0});
    low.Fill({2, 1, 0}, {2, 1, 0});  // a step
    low.Fill({1, 3, 0}, {1, 3, 0});  // a ceiling right above the climber's head
    VoxelSnapshot lowSnapshot = Snap(low);
    bool climbs = false;
    VoxelGraph(lowSnapshot).ForEachMove({1, 1, 0}, [&](Vector3Int n, float) {
        climbs |= n == Vector3Int(2, 2, 0);
    });
    EXPECT_FALSE(climbs);
}

// Two floors are parted by a gap from x = 5 to 8. The bridge fills it at z = 2 only, so the second
// request succeeds only if it reads the world again and keeps nothing from the first.
TEST(VoxelPathFinderTest, ABridgePlacedAfterAFailedRequestIsUsedByTheNext) {
    test::FakeVoxels world;
    world.Fill({0, 0, 0}, {4, 0, 4});
    world.Fill({9, 0, 0}, {13, 0, 4});
    VoxelPathFinder finder;
    auto first = finder.StartPath(world, Feet({1, 1, 2}), Feet({11, 1, 2}));
    // Without an engine the test calls Deliver itself. The state is read right after, so Deliver
    // has to wait for searches still running.
    finder.Deliver();
    EXPECT_EQ(first->State(), PathState::Partial);

    world.Fill({5, 0, 2}, {8, 0, 2});
    auto second = finder.StartPath(world, Feet({1, 1, 2}), Feet({11, 1, 2}));
    finder.Deliver();
    ASSERT_EQ(second->State(), PathState::Complete);
    EXPECT_EQ(second->Points().front(), Feet({1, 1, 2}));
    EXPECT_EQ(second->Points().back(), Feet({11, 1, 2}));
    EXPECT_EQ(first->State(), PathState::Partial);  // the old path is left as it was
}

TEST(VoxelPathFinderTest, AnUnreachableTargetFailsWithinTheNodeBoundAndSaysSo) {
    test::FakeVoxels world;
    world.Fill({0, 0, 0}, {119, 0, 119});
    world.Fill({100, 1, 100}, {104, 3, 104});
    // Hollows out the block, leaving a closed shell around 3 by 2 by 3 empty cells. The target is
    // a place to stand, only one that no route leads to.
    world.Fill({101, 1, 101}, {103, 2, 103}, false);  // a sealed room
    VoxelPathSettings settings;
    // The floor has 120 x 120 = 14400 cells, so the search meets this bound long before it runs
    // out of cells. Giving up that way is an Error, not a Partial.
    settings.maxExpandedNodes = 2000;
    settings.horizontalMargin = 120;
    VoxelPathFinder finder(settings);
    LogCapture log;
    auto path = finder.StartPath(world, Feet({1, 1, 1}), Feet({102, 1, 102}));
    finder.Deliver();
    EXPECT_EQ(path->State(), PathState::Error);
    EXPECT_TRUE(log.Contains("Path search gave up after 2000 expanded nodes", LogLevel::Info));

    // With room to try every cell the search ends by itself, nearest the target.
    VoxelSearch search;
    // The box holds 26 x 9 x 26 = 6084 cells, well under the limit of 100000, so here it is the
    // cells that run out and not the bound.
    VoxelSnapshot small = VoxelSnapshot::Take(world, {90, -2, 90}, {115, 6, 115});
    VoxelSearchResult result = search.Find(small, {91, 1, 91}, {102, 1, 102}, 100000);
    EXPECT_EQ(result.outcome, VoxelSearchOutcome::Partial);
    EXPECT_LT(result.expanded, 100000);
}

TEST(VoxelPathFinderTest, RequestsThatCannotStartAreErrors) {
    test::FakeVoxels world;
    world.Fill({0, 0, 0}, {4, 0, 4});
    VoxelPathFinder finder;
    const float inf = std::numeric_limits<float>::infinity();
    // Starts at y = 9 with the only floor at y = 0, so there is nothing under the walker's feet.
    auto inAir = finder.StartPath(world, Feet({1, 9, 1}), Feet({3, 1, 3}));
    auto nowhere = finder.StartPath(world, Feet({1, 1, 1}), Vector3(inf, 0, 0));
    VoxelPathSettings small;
    // The two points are just two cells apart on each axis. The box is too large because of the
    // margins added around them, not because of the distance.
    small.maxSnapshotCells = 10000;
    VoxelPathFinder bounded(small);
    LogCapture log;
    auto tooFar = bounded.StartPath(world, Feet({1, 1, 1}), Feet({3, 1, 3}));
    finder.Deliver();
    bounded.Deliver();
    EXPECT_EQ(inAir->State(), PathState::Error);
    EXPECT_EQ(nowhere->State(), PathState::Error);
    EXPECT_EQ(tooFar->State(), PathState::Error);
    EXPECT_TRUE(log.Contains("Path request spans too many cells"));
}

// Points past the int range, spans wider than it, and non-finite points: the box arithmetic and
// the float-to-cell conversion would overflow, so these fail before any copy or search is made.
TEST(VoxelPathFinderTest, FarAndNonFiniteRequestsAreErrorsAtOnce) {
    test::FakeVoxels world;
    world.Fill({0, 0, 0}, {4, 0, 4});
    const float inf = std::numeric_limits<float>::infinity();
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float largest = std::numeric_limits<float>::max();
    const float edge = static_cast<float>(VoxelPathFinder::SearchableExtent);
    const Vector3 home = Feet({1, 1, 1});
    struct Far {
        const char* name;
        Vector3 start, end;
    };
    // The points at -2e9 and 2e9 both fit an int, but the 4e9 between them does not, so checking
    // the ends alone is not enough. The pair near 1e12 is the opposite: they lie close together,
    // so checking the distance alone would let them through.
    const Far cases[] = {
        {"end at +infinity", home, {inf, 1, 1}},
        {"start at -infinity", {1, -inf, 1}, home},
        {"end NaN", home, {1, 1, nan}},
        {"start NaN on every axis", {nan, nan, nan}, home},
        {"end beyond the int range", home, {3e9f, 1, 1}},
        {"end at the largest float", home, {1, 1, largest}},
        {"both ends in int range, spanning more than it", {-2e9f, 1, 1}, {2e9f, 1, 1}},
        {"start and end far out together", {1e12f, 1, 1e12f}, {1e12f + 4096, 1, 1e12f}},
        {"just past the searchable world", home, {edge * 2, 1, 1}},
    };
    VoxelPathFinder finder;
    for (const Far& c : cases) {
        auto path = finder.StartPath(world, c.start, c.end);
        // Read without a Deliver in between: such a request is an error as soon as StartPath
        // returns.
        EXPECT_EQ(path->State(), PathState::Error) << c.name;
        EXPECT_TRUE(path->Points().empty()) << c.name;
    }
    EXPECT_EQ(finder.Pending(), 0u) << "nothing was queued for the worker";

    // An ordinary request beside them is still searched and delivered at the frame start.
    auto near = finder.StartPath(world, home, Feet({3, 1, 3}));
    // A request that was accepted shows no result before Deliver, even if the worker is already
    // done.
    EXPECT_EQ(near->State(), PathState::NotCalculated);
    finder.Deliver();
    EXPECT_EQ(near->State(), PathState::Complete);
}

// A cancelled path stays NotCalculated rather than turning into an Error, and the request queued
// after it still arrives.
TEST(VoxelPathFinderTest, CancellingDeliversNothing) {
    test::FakeVoxels world;
    world.Fill({0, 0, 0}, {10, 0, 10});
    VoxelPathFinder finder;
    auto cancelled = finder.StartPath(world, Feet({1, 1, 1}), Feet({9, 1, 9}));
    auto kept = finder.StartPath(world, Feet({1, 1, 1}), Feet({9, 1, 1}));
    finder.Cancel(cancelled);
    finder.Deliver();
    EXPECT_EQ(cancelled->State(), PathState::NotCalculated);
    EXPECT_TRUE(cancelled->Points().empty());
    EXPECT_EQ(kept->State(), PathState::Complete);
}

TEST(VoxelPathFinderTest, PathsArriveAtTheStartOfTheNextFrame) {
    Engine engine;
    test::FakeVoxels world;
    world.Fill({0, 0, 0}, {10, 0, 10});
    auto path = engine.Paths().StartPath(world, Feet({1, 1, 1}), Feet({9, 1, 9}));
    EXPECT_EQ(path->State(), PathState::NotCalculated);
    // The request counts as pending until the frame delivers it, which RunFrame does with no call
    // to Deliver from the test.
    EXPECT_EQ(engine.Paths().Pending(), 1u);
    engine.RunFrame();
    EXPECT_EQ(path->State(), PathState::Complete);
    EXPECT_EQ(engine.Paths().Pending(), 0u);
}

}  // namespace
}  // namespace vg
