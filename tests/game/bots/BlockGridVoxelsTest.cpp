// The block grid seen by the path finder: which cells are solid, snapshots that agree with the
// grid's blocks cell by cell wherever the box lies, and changes (placing, breaking, clearing) seen
// by the next request and never by a snapshot taken before them.
#include <gtest/gtest.h>

#include <set>

#include "engine/services/paths/VoxelPathFinder.h"
#include "engine/services/paths/VoxelSnapshot.h"
#include "game/blocks/BlockGrid.h"
#include "game/bots/BlockGridVoxels.h"

namespace vg {
namespace {

// Accepts each cell, negative ones included, so the area never limits where a test may place a
// block.
struct Everywhere final : IGridAvailableArea {
    bool Has(Vector3Int) const override { return true; }
};

class BlockGridVoxelsTest : public ::testing::Test {
protected:
    // Each block gets a health of 10, so the tests break one with a single hit of 10. The closing
    // false marks it as no setup block, which means ClearGrid(false) takes it away.
    void Add(Vector3Int cell, const std::string& id = "stone", bool trigger = false,
             Vector3Int size = {1, 1, 1}) {
        grid.Add(id, 10, cell, size, nullptr, false, nullptr, trigger, false);
    }
    // What the grid's own map holds there.
    bool SolidInGrid(Vector3Int c) const { return grid.HasBlockIn(c) && !grid.BlockBy(c)->TriggerCollider(); }
    // Every cell of the snapshot's box against the grid's map.
    void ExpectMatchesGrid(const VoxelSnapshot& snapshot) {
        // Size counts cells, so the last one inside the box is lo + size - 1. The box is read from
        // the snapshot rather than from the request, so each cell it claims to cover is checked.
        Vector3Int lo = snapshot.Min(), hi = lo + snapshot.Size() - Vector3Int(1, 1, 1);
        for (int y = lo.y; y <= hi.y; ++y)
            for (int z = lo.z; z <= hi.z; ++z)
                for (int x = lo.x; x <= hi.x; ++x) {
                    ASSERT_EQ(snapshot.IsSolid({x, y, z}), SolidInGrid({x, y, z}))
                        << x << "," << y << "," << z;
                    // The live view is compared as well, so call this before the grid changes
                    // again. An older snapshot would rightly differ.
                    ASSERT_EQ(voxels.IsSolid({x, y, z}), SolidInGrid({x, y, z})) << x << "," << y << "," << z;
                }
    }
    // Declaration order matters: the grid takes the address of the area and the voxels are built
    // on the grid, so each must exist before the next.
    Everywhere area;
    BlockGrid grid{&area};
    BlockGridVoxels voxels{grid};
};

TEST_F(BlockGridVoxelsTest, BlocksAndPlaceholdersAreSolidTriggersAreNot) {
    Add({0, 0, 0});
    Add({1, 0, 0}, "");
    Add({2, 0, 0}, "trap", true);
    // Covers x 3 to 4 and y 0 to 1, so (4, 1, 0) must be solid although the block was added at (3,
    // 0, 0).
    Add({3, 0, 0}, "stone", false, {2, 2, 1});
    // Across chunk borders and below zero.
    Add({-1, -1, -1});
    // 15, 16 and -17 lie next to multiples of 16, where a wrong rounding of negative cells would
    // show.
    Add({15, 16, -17});
    const struct {
        Vector3Int cell;
        bool solid;
    } cases[] = {{{0, 0, 0}, true},  {{1, 0, 0}, true},   {{2, 0, 0}, false},   {{4, 1, 0}, true},
                 {{0, 1, 0}, false}, {{-1, 0, 0}, false}, {{-1, -1, -1}, true}, {{15, 16, -17}, true}};
    for (const auto& c : cases)
        EXPECT_EQ(voxels.IsSolid(c.cell), c.solid) << c.cell.x << "," << c.cell.y;

    // Both corners are inclusive. The third box holds one solid cell, (15, 16, -17), a single step
    // inside its z limit of -16, and the last box holds none.
    const std::pair<Vector3Int, Vector3Int> boxes[] = {{{0, 0, 0}, {2, 1, 0}},
                                                       {{-1, -1, -1}, {40, 20, 40}},
                                                       {{-20, -20, -20}, {16, 17, -16}},
                                                       {{5, 5, 5}, {9, 9, 9}}};
    for (auto [lo, hi] : boxes) {
        VoxelSnapshot snapshot = voxels.Snapshot(lo, hi);
        ExpectMatchesGrid(snapshot);
        std::set<Vector3Int> visited, expected;
        // The insert reports false for a cell already in the set, so a walk that visits a cell
        // twice fails here even though the sets would match.
        voxels.ForEachSolidIn(lo, hi, [&](Vector3Int c) { EXPECT_TRUE(visited.insert(c).second); });
        for (int y = lo.y; y <= hi.y; ++y)
            for (int z = lo.z; z <= hi.z; ++z)
                for (int x = lo.x; x <= hi.x; ++x)
                    if (SolidInGrid({x, y, z}))
                        expected.insert({x, y, z});
        EXPECT_EQ(visited, expected);
    }
}

TEST_F(BlockGridVoxelsTest, ChangesReachTheNextSnapshotButNotOneTakenBefore) {
    for (int x = -3; x < 20; ++x)
        Add({x, 0, 0});
    VoxelSnapshot before = voxels.Snapshot({-8, -2, -2}, {24, 4, 2});
    // Damage equal to the health of 10 removes the block.
    grid.ApplyDamageTo({2, 0, 0}, 10);
    // Two cells high, so it fills (2, 1, 0) and (2, 2, 0), right above the cell just emptied.
    Add({2, 1, 0}, "stone", false, {1, 2, 1});
    Add({-2, 1, 0}, "trap", true);
    VoxelSnapshot after = voxels.Snapshot({-8, -2, -2}, {24, 4, 2});
    ExpectMatchesGrid(after);
    // The older snapshot is checked cell by cell, because it must now disagree with the grid.
    EXPECT_TRUE(before.IsSolid({2, 0, 0}));
    EXPECT_FALSE(before.IsSolid({2, 1, 0}));
    EXPECT_FALSE(after.IsSolid({2, 0, 0}));
    EXPECT_TRUE(after.IsSolid({2, 2, 0}));
    EXPECT_FALSE(after.IsSolid({-2, 1, 0}));

    // Placed and broken again between two requests: nothing left behind.
    Add({5, 1, 0});
    grid.ApplyDamageTo({5, 1, 0}, 10);
    ExpectMatchesGrid(voxels.Snapshot({-8, -2, -2}, {24, 4, 2}));
}

TEST_F(BlockGridVoxelsTest, ClearingTheGridLeavesOnlyTheSetupBlocksSolid) {
    // The last argument marks every even x as a setup block, so 20 of the 40 stones survive
    // ClearGrid(false).
    for (int x = 0; x < 40; ++x)
        grid.Add("stone", 10, {x, 0, 0}, {1, 1, 1}, nullptr, false, nullptr, false, x % 2 == 0);
    // Fills x 5 to 7, y 1 to 3 and z 0 to 2, with (6, 2, 1) at its centre. It is no setup block,
    // so the whole cube has to go, not just its first cell.
    Add({5, 1, 0}, "stone", false, {3, 3, 3});
    VoxelSnapshot before = voxels.Snapshot({-1, -1, -1}, {40, 4, 3});
    grid.ClearGrid(false);
    VoxelSnapshot kept = voxels.Snapshot({-1, -1, -1}, {40, 4, 3});
    ExpectMatchesGrid(kept);
    EXPECT_TRUE(kept.IsSolid({0, 0, 0}));
    EXPECT_FALSE(kept.IsSolid({1, 0, 0}));
    EXPECT_FALSE(kept.IsSolid({6, 2, 1}));
    EXPECT_TRUE(before.IsSolid({6, 2, 1}));
    grid.ClearGrid(true);
    ExpectMatchesGrid(voxels.Snapshot({-1, -1, -1}, {40, 4, 3}));
    // With the setup blocks gone too, the snapshot must hold no chunks at all, not chunks full of
    // empty cells.
    EXPECT_EQ(voxels.Snapshot({-1, -1, -1}, {40, 4, 3}).ChunkCount(), size_t{0});
}

TEST_F(BlockGridVoxelsTest, ABrokenFloorBlockIsSeenByTheNextRequest) {
    for (int x = 0; x < 6; ++x)
        Add({x, 0, 0});
    VoxelPathFinder finder;
    // The floor blocks fill y 0 to 1, so both ends of the path stand on top of them at y = 1. The
    // state is read only after Deliver.
    auto before = finder.StartPath(voxels, {0.5f, 1, 0.5f}, {5.5f, 1, 0.5f});
    finder.Deliver();
    EXPECT_EQ(before->State(), PathState::Complete);
    // A gap too wide to cross: two blocks out and no floor within a drop below.
    grid.ApplyDamageTo({2, 0, 0}, 10);
    grid.ApplyDamageTo({3, 0, 0}, 10);
    auto after = finder.StartPath(voxels, {0.5f, 1, 0.5f}, {5.5f, 1, 0.5f});
    finder.Deliver();
    // Partial shows that the second request saw the gap. A floor remembered from the first request
    // would give Complete again.
    EXPECT_EQ(after->State(), PathState::Partial);
}

}  // namespace
}  // namespace vg
