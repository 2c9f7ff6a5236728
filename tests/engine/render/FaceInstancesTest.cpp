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

TEST(FaceInstancesTest, FacesLieOnTheTransformedCubeAndFaceOutwards) {
    // A cube turned a quarter about y and stretched: faces follow the matrix, not the axes.
    InstanceBatch b;
    b.matrices.push_back(Matrix4x4::TRS({3.5f, 1.5f, -2.5f}, Quaternion::Euler(0, 90, 0), {2, 1, 1}));
    std::vector<FaceInstance> out;
    FaceInstances::Build(b, {}, out);
    ASSERT_EQ(out.size(), 6u);
    const Vector3 centre{3.5f, 1.5f, -2.5f};
    for (const FaceInstance& f : out) {
        Vector3 origin{f.origin[0], f.origin[1], f.origin[2]};
        Vector3 right{f.right[0], f.right[1], f.right[2]};
        Vector3 up{f.up[0], f.up[1], f.up[2]};
        Vector3 faceCentre = origin + right * 0.5f + up * 0.5f;
        // Left-handed: up x right points out of the face, away from the cube's centre.
        Vector3 outward = Vector3::Cross(up, right);
        EXPECT_GT(Vector3::Dot(outward, faceCentre - centre), 0) << "face " << f.Face();
        Vector3 expected =
            b.matrices[0].MultiplyPoint3x4(Vector3{f.Face() == 0 ? 0.5f : (f.Face() == 1 ? -0.5f : 0),
                                                   f.Face() == 2 ? 0.5f : (f.Face() == 3 ? -0.5f : 0),
                                                   f.Face() == 4 ? 0.5f : (f.Face() == 5 ? -0.5f : 0)});
        EXPECT_NEAR(Vector3::Distance(faceCentre, expected), 0, 1e-5f) << "face " << f.Face();
    }
    // Stretched along its own x, then turned: its +x face sits one unit towards world -z and faces it.
    ASSERT_EQ(out[0].Face(), static_cast<int>(CubeFace::PosX));
    Vector3 o{out[0].origin[0], out[0].origin[1], out[0].origin[2]};
    Vector3 r{out[0].right[0], out[0].right[1], out[0].right[2]};
    Vector3 u{out[0].up[0], out[0].up[1], out[0].up[2]};
    Vector3 n = Vector3::Cross(u, r).Normalized();
    EXPECT_NEAR(n.z, -1.0f, 1e-5f);
    EXPECT_NEAR((o + r * 0.5f + u * 0.5f).z, -3.5f, 1e-5f);
}

TEST(FaceInstancesTest, ABlockKeepsItsLookWhateverItsPlaceInTheList) {
    FaceLook look{4, true};
    std::vector<FaceInstance> alone, among;
    FaceInstances::Build(Cubes({{7.5f, 0.5f, 2.5f}}), look, alone);
    FaceInstances::Build(Cubes({{0.5f, 0.5f, 0.5f}, {9.5f, 3.5f, 1.5f}, {7.5f, 0.5f, 2.5f}}), look, among);
    ASSERT_EQ(alone.size(), 6u);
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
        ASSERT_LT(f.Variant(), 4);
        ++seen[f.Variant()];
        if (f.Face() != static_cast<int>(CubeFace::PosY))
            ASSERT_EQ(f.Turns(), 0);
        else if (f.Turns() != 0)
            ++turnedTops;
    }
    for (int v = 0; v < 4; ++v)
        EXPECT_GT(seen[v], 100) << "variant " << v;
    EXPECT_GT(turnedTops, 100);

    out.clear();
    FaceInstances::Build(b, FaceLook{1, false}, out);
    for (const FaceInstance& f : out)
        ASSERT_EQ(f.packed & ~7u, 0u);
}

}  // namespace
}  // namespace vg
