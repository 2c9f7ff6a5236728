/*
 * Checks that the visible faces of a chunk, 16 cells along each axis, are joined into rectangles
 * without losing, doubling or mislabelling a face. Each cell carries a look and a six-bit mask of
 * visible faces; Build turns them into quads with a corner cell, a face, a width, a height and the
 * look as material. Simple slabs pin down exact quad counts, and random chunks are compared face
 * by face with the input.
 */
#include "game/blocks/ChunkMesher.h"

#include <gtest/gtest.h>

#include <map>
#include <tuple>
#include <vector>

#include "engine/core/Random.h"

namespace vg {
namespace {

using Cells = std::vector<ChunkMesher::Cell>;

std::vector<ChunkQuad> Mesh(const Cells& cells) {
    std::vector<ChunkQuad> quads;
    ChunkMesher::Build(cells, quads);
    return quads;
}

TEST(ChunkMesherTest, AFullSlabOfOneLookIsOneQuadPerSide) {
    Cells cells(ChunkMesher::Cells);
    for (int x = 0; x < 16; ++x)
        for (int z = 0; z < 16; ++z) {
            // Bit f of the mask stands for face f: 1 and 2 are the +x and -x sides, 4 and 8 top
            // and bottom, 16 and 32 the +z and -z sides. Side bits are set on the rim only, as
            // inner cells hide each other's sides.
            uint8_t faces = 4 | 8;  // top and bottom
            faces |= x == 15 ? 1 : 0;
            faces |= x == 0 ? 2 : 0;
            faces |= z == 15 ? 16 : 0;
            faces |= z == 0 ? 32 : 0;
            cells[ChunkMesher::Index(x, 2, z)] = {7, faces};
        }
    std::vector<ChunkQuad> quads = Mesh(cells);
    ASSERT_EQ(quads.size(), 6u);
    for (const ChunkQuad& q : quads) {
        EXPECT_EQ(q.material, 7);
        EXPECT_EQ(q.y, 2);
        // face / 2 == 1 picks faces 2 and 3, top and bottom, of 16 x 16 = 256 cells. The four
        // sides are strips of 16 x 1.
        EXPECT_EQ(q.CellFaces(), q.face / 2 == 1 ? 256u : 16u) << int(q.face);
    }
}

TEST(ChunkMesherTest, DifferentLooksDoNotMerge) {
    Cells cells(ChunkMesher::Cells);
    for (int x = 0; x < 16; ++x)
        for (int z = 0; z < 16; ++z)
            cells[ChunkMesher::Index(x, 0, z)] = {static_cast<uint16_t>((x + z) % 2), 4};
    // In a checkerboard no two cells sharing an edge look alike, so each of the 256 faces stays
    // alone.
    EXPECT_EQ(Mesh(cells).size(), 256u);
    for (int x = 0; x < 16; ++x)
        for (int z = 0; z < 16; ++z)
            cells[ChunkMesher::Index(x, 0, z)].look = static_cast<uint16_t>(x / 8);
    // x / 8 splits the slab into two halves of 8 x 16, each of one look.
    EXPECT_EQ(Mesh(cells).size(), 2u);
}

// Whatever the cells, the quads cover each visible face once, with its cell's look, and nothing else.
TEST(ChunkMesherTest, QuadsCoverExactlyTheVisibleFaces) {
    // The fixed seed makes a failing round repeatable.
    Random random(99);
    for (int round = 0; round < 20; ++round) {
        Cells cells(ChunkMesher::Cells);
        std::map<std::tuple<int, int, int, int>, uint16_t> visible;
        // A cell may be drawn more than once and the last draw wins, so the expected faces are
        // read from the finished array below.
        for (int i = 0; i < 2500; ++i) {
            int x = random.Range(0, 16), y = random.Range(0, 16), z = random.Range(0, 16);
            ChunkMesher::Cell c{static_cast<uint16_t>(random.Range(0, 3)),
                                static_cast<uint8_t>(random.Range(0, 64))};
            cells[ChunkMesher::Index(x, y, z)] = c;
        }
        for (int x = 0; x < 16; ++x)
            for (int y = 0; y < 16; ++y)
                for (int z = 0; z < 16; ++z)
                    for (int f = 0; f < 6; ++f) {
                        const ChunkMesher::Cell& c = cells[ChunkMesher::Index(x, y, z)];
                        if (c.faces & (1 << f))
                            visible[{x, y, z, f}] = c.look;
                    }
        std::map<std::tuple<int, int, int, int>, uint16_t> covered;
        size_t quadCount = 0;
        for (const ChunkQuad& q : Mesh(cells)) {
            ++quadCount;
            // U and V give the index of the axis along which a face's width and height run, so one
            // loop serves all six faces.
            const int u = CubeFaceAxes::U(q.face), v = CubeFaceAxes::V(q.face);
            for (int j = 0; j < q.height; ++j)
                for (int i = 0; i < q.width; ++i) {
                    int at[3] = {q.x, q.y, q.z};
                    at[u] += i;
                    at[v] += j;
                    ASSERT_LT(std::max({at[0], at[1], at[2]}), 16);
                    auto key = std::make_tuple(at[0], at[1], at[2], int(q.face));
                    // Writing to the map would silently hide a repeated face, so repeats are
                    // caught before the write.
                    ASSERT_FALSE(covered.count(key)) << "covered twice";
                    covered[key] = q.material;
                }
        }
        ASSERT_EQ(covered, visible) << "round " << round;
        // One quad per face would pass the comparison above, so this asks for some merging as
        // well.
        EXPECT_LT(quadCount, visible.size()) << "some faces merge";
    }
}

TEST(ChunkMesherTest, RefusesAWrongNumberOfCells) {
    std::vector<ChunkQuad> quads;
    EXPECT_THROW(ChunkMesher::Build(Cells(10), quads), std::invalid_argument);
}

}  // namespace
}  // namespace vg
