// The chunked world behind the path finder's snapshots: cells on both sides of chunk borders and
// of zero, snapshots sharing chunks that later writes must not reach, and snapshots built by hand.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "engine/services/paths/VoxelChunks.h"

namespace vg {
namespace {

// The coordinates straddle zero and multiples of 16, on the negative side too. Rounding toward
// zero would go wrong there: -1 / 16 is 0 in C++, which would put cell -1 in the chunk of cell 0.
TEST(VoxelChunksTest, CellsOnEverySideOfChunkBordersReadBackAndEmptyChunksGo) {
    VoxelChunks world;
    const Vector3Int cells[] = {{0, 0, 0},      {15, 15, 15}, {16, 0, 0},    {-1, 0, 0},
                                {-16, -1, -17}, {0, -16, 31}, {100, 3, -100}};
    for (Vector3Int c : cells)
        world.SetSolid(c, true);
    for (Vector3Int c : cells) {
        EXPECT_TRUE(world.IsSolid(c)) << c.x << "," << c.y << "," << c.z;
        // Looks at neighbours as well, so a write that lands in the wrong cell or fills too much
        // is noticed. A neighbour that is itself in the list is skipped, as {0, 0, 0} is next to
        // {-1, 0, 0}.
        for (Vector3Int d : {Vector3Int(1, 0, 0), Vector3Int(0, 1, 0), Vector3Int(0, 0, -1)})
            if (std::find(std::begin(cells), std::end(cells), c + d) == std::end(cells)) {
                EXPECT_FALSE(world.IsSolid(c + d));
            }
    }
    // Both corners of the box are inclusive: {16, 0, 0} and {-16, -1, -17} lie on its faces and
    // are visited, while {0, -16, 31} and {100, 3, -100} lie outside.
    std::set<Vector3Int> visited;
    world.ForEachSolidIn({-16, -1, -17}, {16, 15, 15}, [&](Vector3Int c) { visited.insert(c); });
    EXPECT_EQ(visited,
              (std::set<Vector3Int>{{0, 0, 0}, {15, 15, 15}, {16, 0, 0}, {-1, 0, 0}, {-16, -1, -17}}));

    // The far cell is alone in its chunk, so clearing it drops the chunk. Clearing it again must
    // not lower the count a second time.
    size_t chunks = world.ChunkCount();
    world.SetSolid({100, 3, -100}, false);
    world.SetSolid({100, 3, -100}, false);  // twice: still nothing there
    EXPECT_FALSE(world.IsSolid({100, 3, -100}));
    EXPECT_EQ(world.ChunkCount(), chunks - 1);
}

TEST(VoxelChunksTest, ASnapshotKeepsWhatItSawWhateverTheWorldDoesLater) {
    VoxelChunks world;
    for (int x = -20; x <= 20; ++x)
        world.SetSolid({x, 0, 3}, true);
    // Taken before the two writes below, so it must go on showing {0, 0, 3} as solid and {0, 1, 3}
    // as empty; the second snapshot shows the reverse.
    VoxelSnapshot first = world.Snapshot({-20, -2, 0}, {20, 4, 6});
    world.SetSolid({0, 0, 3}, false);
    world.SetSolid({0, 1, 3}, true);
    VoxelSnapshot second = world.Snapshot({-20, -2, 0}, {20, 4, 6});
    world.SetSolid({1, 0, 3}, false);  // the chunk second shares
    world.Clear();

    EXPECT_TRUE(first.IsSolid({0, 0, 3}));
    EXPECT_FALSE(first.IsSolid({0, 1, 3}));
    EXPECT_FALSE(second.IsSolid({0, 0, 3}));
    EXPECT_TRUE(second.IsSolid({0, 1, 3}));
    EXPECT_TRUE(second.IsSolid({1, 0, 3}));
    EXPECT_TRUE(second.IsSolid({-20, 0, 3}));
    EXPECT_FALSE(second.IsSolid({-20, 1, 3}));
    // Outside the box is solid, inside a shared chunk or not.
    EXPECT_TRUE(second.IsSolid({21, 1, 3}));
    EXPECT_TRUE(second.IsSolid({0, 1, 7}));
    // Both ends count: x from -20 to 20 is 41 cells, y from -2 to 4 is 7 and z from 0 to 6 is 7.
    EXPECT_EQ(second.CellCount(), size_t{41 * 7 * 7});
}

TEST(VoxelChunksTest, WritingASnapshotLeavesTheWorldAndOtherSnapshotsAlone) {
    VoxelChunks world;
    world.SetSolid({2, 2, 2}, true);
    VoxelSnapshot a = world.Snapshot({0, 0, 0}, {5, 5, 5});
    // Both snapshots are taken from the same unchanged world, so a write to one that went into
    // shared cells would show in the other and in the world.
    VoxelSnapshot b = world.Snapshot({0, 0, 0}, {5, 5, 5});
    a.SetSolid({2, 2, 2}, false);
    a.SetSolid({3, 3, 3}, true);
    a.SetSolid({9, 9, 9}, true);  // outside: ignored
    EXPECT_FALSE(a.IsSolid({2, 2, 2}));
    EXPECT_TRUE(a.IsSolid({3, 3, 3}));
    EXPECT_TRUE(b.IsSolid({2, 2, 2}));
    EXPECT_FALSE(b.IsSolid({3, 3, 3}));
    EXPECT_TRUE(world.IsSolid({2, 2, 2}));
    EXPECT_FALSE(world.IsSolid({3, 3, 3}));

    VoxelSnapshot byHand({-3, -3, -3}, {3, 3, 3});
    // A snapshot made by hand starts without chunks and reads as empty inside its box. The first
    // solid cell creates just the one chunk it needs.
    EXPECT_EQ(byHand.ChunkCount(), size_t{0});
    byHand.SetSolid({-1, 0, 1}, true);
    EXPECT_TRUE(byHand.IsSolid({-1, 0, 1}));
    EXPECT_FALSE(byHand.IsSolid({0, 0, 1}));
    EXPECT_EQ(byHand.ChunkCount(), size_t{1});
}

}  // namespace
}  // namespace vg
