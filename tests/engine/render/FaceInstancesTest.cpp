/*
 * Checks how a batch of cubes becomes one record per visible face, ready for instanced drawing.
 * Cubes makes the batch, Build expands it, and the tests read the face, variant, turns and matrix
 * back out of the records. A face mask has one bit per face, and the look decides how many texture
 * variants there are and whether tops may be turned.
 */
#include "engine/render/FaceInstances.h"

#include <gtest/gtest.h>

#include <bit>

namespace vg {
namespace {

InstanceBatch Cubes(std::initializer_list<Vector3> centres, std::vector<uint8_t> masks = {}) {
    InstanceBatch b;
    for (Vector3 c : centres)
        b.matrices.push_back(Matrix4x4::Translate(c));
    b.faceMasks = std::move(masks);
    return b;
}

TEST(FaceInstancesTest, OneRecordPerVisibleFace) {
    struct Case {
        std::vector<uint8_t> masks;
        size_t faces;
    };
    // Each row is run on two cubes, so 12 is every face of both. In the third row 0xFF counts as
    // 6, and 0xC1 has bits 0, 6 and 7 set, of which bit 0 alone names a face.
    const Case cases[] = {
        {{0x3F, 0x3F}, 12},     // all visible
        {{0x04, 0x00}, 1},      // only the first cube's top
        {{0xFF, 0xC1}, 6 + 1},  // bits above the sixth are ignored
        {{}, 12},               // no masks: every face
        {{0x04}, 12},           // masks that do not match the matrices are ignored
    };
    for (const Case& c : cases) {
        std::vector<FaceInstance> out;
        FaceInstances::Build(Cubes({{0.5f, 0.5f, 0.5f}, {1.5f, 0.5f, 0.5f}}, c.masks), {}, out);
        EXPECT_EQ(out.size(), c.faces);
    }
}

TEST(FaceInstancesTest, RecordsCarryTheFaceAndTheMatrix) {
    std::vector<FaceInstance> out;
    // Bits 0 and 5 are set, so the records come out as PosX and then NegZ, in rising bit order.
    FaceInstances::Build(Cubes({{3.5f, 1.5f, -2.5f}}, {0b100001}), {}, out);
    ASSERT_EQ(out.size(), 2u);
    EXPECT_EQ(out[0].Face(), static_cast<int>(CubeFace::PosX));
    EXPECT_EQ(out[1].Face(), static_cast<int>(CubeFace::NegZ));
    EXPECT_FLOAT_EQ(out[0].model[0], 1.0f);
    // The translation sits in elements 9 to 11, after the nine that hold rotation and scale.
    EXPECT_FLOAT_EQ(out[0].model[9], 3.5f);
    EXPECT_FLOAT_EQ(out[0].model[10], 1.5f);
    EXPECT_FLOAT_EQ(out[0].model[11], -2.5f);
}

TEST(FaceInstancesTest, ABlockKeepsItsLookWhateverItsPlaceInTheList) {
    FaceLook look{4, true};
    std::vector<FaceInstance> alone, among;
    FaceInstances::Build(Cubes({{7.5f, 0.5f, 2.5f}}), look, alone);
    FaceInstances::Build(Cubes({{0.5f, 0.5f, 0.5f}, {9.5f, 3.5f, 1.5f}, {7.5f, 0.5f, 2.5f}}), look, among);
    ASSERT_EQ(alone.size(), 6u);
    // Two other cubes of six faces each come first in the longer list, so the third cube's records
    // start at 12.
    for (size_t i = 0; i < 6; ++i)
        EXPECT_EQ(alone[i].packed, among[12 + i].packed);
}

TEST(FaceInstancesTest, VariantsSpreadAndOnlyTopsTurn) {
    FaceLook look{4, true};
    std::vector<FaceInstance> out;
    InstanceBatch b;
    for (int x = 0; x < 16; ++x)
        for (int z = 0; z < 16; ++z)
            b.matrices.push_back(Matrix4x4::Translate({x + 0.5f, 0.5f, z + 0.5f}));
    FaceInstances::Build(b, look, out);
    int seen[4] = {0, 0, 0, 0};
    int turnedTops = 0;
    for (const FaceInstance& f : out) {
        // The variant indexes the four counters below, so one out of range has to end the test
        // first.
        ASSERT_LT(f.Variant(), 4);
        ++seen[f.Variant()];
        if (f.Face() != static_cast<int>(CubeFace::PosY))
            ASSERT_EQ(f.Turns(), 0);
        else if (f.Turns() != 0)
            ++turnedTops;
    }
    // 256 cubes give 1536 faces, about 384 per variant if spread evenly; 100 leaves wide room for
    // an uneven spread.
    for (int v = 0; v < 4; ++v)
        EXPECT_GT(seen[v], 100) << "variant " << v;
    EXPECT_GT(turnedTops, 100);

    out.clear();
    FaceInstances::Build(b, FaceLook{1, false}, out);
    // The low three bits hold the face, 0 to 5. With one variant and no turning, nothing above
    // them may be set.
    for (const FaceInstance& f : out)
        ASSERT_EQ(f.packed & ~7u, 0u);
}

}  // namespace
}  // namespace vg
