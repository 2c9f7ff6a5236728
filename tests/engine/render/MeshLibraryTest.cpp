/*
 * Checks the built-in meshes and the adding of new ones by name. A library starts with its own
 * shapes, and Find returns null for a name it does not hold.
 */
#include "engine/render/MeshLibrary.h"

#include <gtest/gtest.h>

#include "tests/support/MeshChecks.h"

namespace vg {
namespace {

TEST(MeshLibraryTest, TheCubeIsTheUnitCubeAroundItsCentre) {
    MeshLibrary library;
    const MeshData* m = library.Find("cube");
    ASSERT_NE(m, nullptr);
    // Six faces with four corners of their own, since corners shared between faces could not carry
    // separate normals, and two triangles of three indices per face.
    EXPECT_EQ(m->vertices.size(), 24u);
    EXPECT_EQ(m->indices.size(), 36u);
    test::MeshExtent e = test::MeshBounds(*m);
    EXPECT_EQ(e.min, (Vector3{-0.5f, -0.5f, -0.5f}));
    EXPECT_EQ(e.max, (Vector3{0.5f, 0.5f, 0.5f}));
    EXPECT_FALSE(m->doubleSided);
    ASSERT_NE(library.Find("quad"), nullptr);
    EXPECT_TRUE(library.Find("quad")->doubleSided);
    for (const std::string& name : library.Names())
        test::ExpectWellFormedAndWoundOutwards(*library.Find(name), name);
}

TEST(MeshLibraryTest, MeshesAreFoundByTheNameTheyWereAddedUnder) {
    MeshLibrary library;
    EXPECT_EQ(library.Find("teapot"), nullptr);
    MeshData spout;
    MeshLibrary::AddBox(spout, {0, 0, 0}, {1, 2, 3}, Color::White());
    MeshLibrary::AddTriangle(spout, {0, 0, 0}, {1, 0, 0}, {0, 1, 0}, Color::White());
    library.Add("teapot", spout);
    ASSERT_NE(library.Find("teapot"), nullptr);
    // The box brings 24 vertices and the triangle 3. The box, centred on the origin, reaches 0.5,
    // 1 and 1.5, and the triangle stretches x to 1.
    EXPECT_EQ(library.Find("teapot")->vertices.size(), 27u);
    EXPECT_EQ(test::MeshBounds(*library.Find("teapot")).max, (Vector3{1.0f, 1.0f, 1.5f}));
    // Adding under a name already taken replaces the mesh.
    library.Add("teapot", MeshData{});
    EXPECT_TRUE(library.Find("teapot")->vertices.empty());
}

}  // namespace
}  // namespace vg
