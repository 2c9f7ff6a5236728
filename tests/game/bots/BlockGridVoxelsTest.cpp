// The block grid seen by the path finder: which cells are solid, the same whether the snapshot
// walks the grid's blocks or asks cell by cell, and changes seen by the next request.
#include <gtest/gtest.h>

#include "engine/services/paths/VoxelPathFinder.h"
#include "engine/services/paths/VoxelSnapshot.h"
#include "game/blocks/BlockGrid.h"
#include "game/bots/BlockGridVoxels.h"

namespace vg {
namespace {

struct Everywhere final : IGridAvailableArea {
    bool Has(Vector3Int) const override { return true; }
};

class BlockGridVoxelsTest : public ::testing::Test {
protected:
    void Add(Vector3Int cell, const std::string& id = "stone", bool trigger = false,
             Vector3Int size = {1, 1, 1}) {
        grid.Add(id, 10, cell, size, nullptr, false, nullptr, trigger, false);
    }
    Everywhere area;
    BlockGrid grid{&area};
    BlockGridVoxels voxels{grid};
};

TEST_F(BlockGridVoxelsTest, BlocksAndPlaceholdersAreSolidTriggersAreNot) {
    Add({0, 0, 0});
    Add({1, 0, 0}, "");
    Add({2, 0, 0}, "trap", true);
    Add({3, 0, 0}, "stone", false, {2, 2, 1});
    const struct {
        Vector3Int cell;
        bool solid;
    } cases[] = {{{0, 0, 0}, true}, {{1, 0, 0}, true},  {{2, 0, 0}, false},
                 {{4, 1, 0}, true}, {{0, 1, 0}, false}, {{-1, 0, 0}, false}};
    for (const auto& c : cases)
        EXPECT_EQ(voxels.IsSolid(c.cell), c.solid) << c.cell.x << "," << c.cell.y;

    // A box smaller than the grid is asked cell by cell, a big one by walking the blocks.
    const std::pair<Vector3Int, Vector3Int> boxes[] = {{{0, 0, 0}, {2, 1, 0}}, {{-1, -1, -1}, {40, 40, 40}}};
    for (auto [lo, hi] : boxes) {
        VoxelSnapshot snapshot = VoxelSnapshot::Take(voxels, lo, hi);
        for (const auto& c : cases) {
            if (snapshot.Contains(c.cell)) {
                EXPECT_EQ(snapshot.IsSolid(c.cell), c.solid) << c.cell.x << "," << c.cell.y;
            }
        }
    }
}

TEST_F(BlockGridVoxelsTest, ABrokenFloorBlockIsSeenByTheNextRequest) {
    for (int x = 0; x < 6; ++x)
        Add({x, 0, 0});
    VoxelPathFinder finder;
    auto before = finder.StartPath(voxels, {0.5f, 1, 0.5f}, {5.5f, 1, 0.5f});
    finder.Deliver();
    EXPECT_EQ(before->State(), PathState::Complete);
    // A gap too wide to cross: two blocks out and no floor within a drop below.
    grid.ApplyDamageTo({2, 0, 0}, 10);
    grid.ApplyDamageTo({3, 0, 0}, 10);
    auto after = finder.StartPath(voxels, {0.5f, 1, 0.5f}, {5.5f, 1, 0.5f});
    finder.Deliver();
    EXPECT_EQ(after->State(), PathState::Partial);
}

}  // namespace
}  // namespace vg
