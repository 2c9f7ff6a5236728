#include "engine/render/MeshLibrary.h"

#include <gtest/gtest.h>

namespace vg {
namespace {

Vector3 P(const MeshVertex& v) {
    return {v.position[0], v.position[1], v.position[2]};
}
Vector3 N(const MeshVertex& v) {
    return {v.normal[0], v.normal[1], v.normal[2]};
}

struct Extent {
    Vector3 min, max;
};
Extent Bounds(const MeshData& m) {
    Extent e{P(m.vertices[0]), P(m.vertices[0])};
    for (const auto& v : m.vertices) {
        e.min = Vector3::Min(e.min, P(v));
        e.max = Vector3::Max(e.max, P(v));
    }
    return e;
}

TEST(MeshLibraryTest, EveryBuiltInMeshIsWellFormedAndWoundOutwards) {
    for (const std::string& name : MeshLibrary::BuiltInNames()) {
        MeshData m;
        ASSERT_TRUE(MeshLibrary::Build(name, m)) << name;
        ASSERT_FALSE(m.indices.empty()) << name;
        ASSERT_EQ(m.indices.size() % 3, 0u) << name;
        for (uint32_t i : m.indices)
            ASSERT_LT(i, m.vertices.size()) << name;
        for (size_t t = 0; t < m.indices.size(); t += 3) {
            const MeshVertex& a = m.vertices[m.indices[t]];
            const MeshVertex& b = m.vertices[m.indices[t + 1]];
            const MeshVertex& c = m.vertices[m.indices[t + 2]];
            // Counter-clockwise seen from outside in a left-handed world: the cross points inwards.
            Vector3 inward = Vector3::Cross(P(b) - P(a), P(c) - P(a));
            ASSERT_LT(Vector3::Dot(inward, N(a)), 0.0f) << name << " triangle " << t / 3;
        }
    }
}

TEST(MeshLibraryTest, TheCubeIsTheUnitCubeAroundItsCentre) {
    MeshData m;
    ASSERT_TRUE(MeshLibrary::Build("cube", m));
    EXPECT_EQ(m.vertices.size(), 24u);
    EXPECT_EQ(m.indices.size(), 36u);
    Extent e = Bounds(m);
    EXPECT_EQ(e.min, (Vector3{-0.5f, -0.5f, -0.5f}));
    EXPECT_EQ(e.max, (Vector3{0.5f, 0.5f, 0.5f}));
    EXPECT_FALSE(m.doubleSided);
}

TEST(MeshLibraryTest, TheBedSpansTwoCellsOnTheFloorOfItsCell) {
    MeshData m;
    ASSERT_TRUE(MeshLibrary::Build("bed", m));
    Extent e = Bounds(m);
    EXPECT_NEAR(e.max.z - e.min.z, 2.0f, 1e-4f);
    EXPECT_NEAR(e.max.x - e.min.x, 1.0f, 1e-4f);
    EXPECT_NEAR(e.min.y, -0.5f, 1e-4f);
    EXPECT_LT(e.max.y, 0.2f);
}

TEST(MeshLibraryTest, UnknownNamesLeaveTheMeshUntouched) {
    MeshData m;
    MeshLibrary::AddBox(m, {0, 0, 0}, {1, 1, 1}, Color::White());
    EXPECT_FALSE(MeshLibrary::Build("teapot", m));
    EXPECT_EQ(m.vertices.size(), 24u);
}

}  // namespace
}  // namespace vg
