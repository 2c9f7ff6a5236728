/*
 * Checks how particle cubes become one vertex and index buffer, and how a particle effect's cubes
 * reach the renderer. The fixture registers one list of cubes, and its Build swaps the list's
 * contents and rebuilds the mesh from the registry. Large cubes become the faces turned to the eye
 * and tiny ones single points, with opaque and see-through parts in separate ranges. The last test
 * runs a whole engine with a recording renderer instead.
 */
#include "engine/render/ParticleCubeMesh.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/Engine.h"
#include "engine/anim/ParticleSystem.h"
#include "engine/render/Camera.h"
#include "engine/render/CubeParticles.h"
#include "engine/render/RenderRegistry.h"
#include "engine/render/null/RendererNull.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"

namespace vg {
namespace {

// The eye at the origin looking along +z on a 1280x720 screen, 100 units deep.
class ParticleCubeMeshTest : public ::testing::Test {
protected:
    void Build(std::vector<CubeParticles::Cube> cubes) {
        list.cubes = std::move(cubes);
        const Matrix4x4 projection = Camera::PerspectiveMatrix(60, 16.0f / 9.0f, 0.1f, 100);
        // The last argument is the height in pixels of one unit at distance 1: 1 / tan 30 = 1.73,
        // times half the screen's 720 rows, gives about 624. Divided by the distance, it tells how
        // large a cube looks.
        mesh.Build(registry, projection * Camera::ViewMatrix(Vector3{}, Quaternion{}), Vector3{},
                   projection(1, 1) * 360);
    }
    // The outward normals of the triangles drawn, one per triangle, from the corners' own.
    std::vector<Vector3Int> TriangleNormals(bool translucent = false) const {
        std::vector<Vector3Int> out;
        const ParticleCubeMesh::Range range = mesh.Triangles(translucent);
        // A range counts indices, three to a triangle, and the corners of a face share its normal,
        // so the first corner speaks for all three.
        for (size_t i = range.first; i < range.first + range.count; i += 3) {
            const auto& n = mesh.Vertices()[mesh.Indices()[i]].normal;
            // Normals are stored as signed bytes, with 127 standing for 1.
            out.push_back({n[0] / 127, n[1] / 127, n[2] / 127});
        }
        return out;
    }

    RenderRegistry registry;  // before the list, which leaves it as it goes
    CubeParticles list;
    ParticleCubeMesh mesh{*MeshLibrary().Find("cube")};

    void SetUp() override { registry.Add(&list); }
};

TEST_F(ParticleCubeMeshTest, ANearCubeShowsOnlyTheFacesThatTurnTowardsTheEye) {
    const Color orange = Color::FromRgb(255, 150, 30);
    Build({{{0, 0, 5}, 1, orange}});
    EXPECT_EQ(TriangleNormals(), (std::vector<Vector3Int>{{0, 0, -1}, {0, 0, -1}}))
        << "straight ahead: one face";
    ASSERT_EQ(mesh.Vertices().size(), 4u);
    for (const ParticleCubeMesh::Vertex& v : mesh.Vertices()) {
        // The cube is 1 wide around z = 5, so its near face lies at 4.5. The eye is level with the
        // cube's middle, so the four side faces are turned away from it.
        EXPECT_FLOAT_EQ(v.position[2], 4.5f);
        EXPECT_FLOAT_EQ(std::abs(v.position[0]), 0.5f);
        // Size 0 marks a corner of a triangle; points carry their cube's size here.
        EXPECT_EQ(v.pointSize, 0.0f);
        EXPECT_EQ(v.color, (std::array<uint8_t, 4>{255, 150, 30, 255}));
    }

    // Up, right and ahead of the eye: its left, bottom and near faces, two triangles each.
    Build({{{2, 1.5f, 6}, 1, orange}});
    std::vector<Vector3Int> normals = TriangleNormals();
    ASSERT_EQ(normals.size(), 6u);
    for (Vector3Int n : normals)
        EXPECT_TRUE(n == Vector3Int(-1, 0, 0) || n == Vector3Int(0, -1, 0) || n == Vector3Int(0, 0, -1));
    EXPECT_EQ(mesh.Points(false).count, 0u);
    EXPECT_EQ(mesh.Shown(), 1u);
}

TEST_F(ParticleCubeMeshTest, ACubeTooSmallOnScreenIsAPointInTheColourOfItsNearestFace) {
    // A chip 0.09 wide 20 units off covers about three pixels.
    Build({{{0, 3, 20}, 0.09f, Color::White()}, {{0, 0.5f, 1}, 0.09f, Color::White()}});
    EXPECT_EQ(mesh.Shown(), 2u);
    const ParticleCubeMesh::Range points = mesh.Points(false);
    ASSERT_EQ(points.count, 1u);
    const ParticleCubeMesh::Vertex& point = mesh.Vertices()[points.first];
    // The size is in world units, not pixels.
    EXPECT_FLOAT_EQ(point.pointSize, 0.09f);
    EXPECT_FLOAT_EQ(point.position[1], 3);
    // From the chip the eye lies 20 back and 3 down, so the face towards -z is the one most turned
    // to it.
    EXPECT_EQ(point.normal, (std::array<int8_t, 4>{0, 0, -127, 0}))
        << "the face nearest the eye, not the bottom";
    EXPECT_FALSE(mesh.Triangles(false).count == 0) << "the one a unit away is large enough for faces";
}

TEST_F(ParticleCubeMeshTest, CubesOutOfViewOrOfNoSizeAreLeftOutAndSeeThroughOnesDrawApart) {
    Build({{{0, 0, -5}, 1, Color::White()},
           {{60, 0, 5}, 1, Color::White()},
           {{0, 0, 500}, 1, Color::White()},
           {{0, 0, 5}, 0, Color::White()}});
    EXPECT_EQ(mesh.Shown(), 0u);
    EXPECT_TRUE(mesh.Vertices().empty());

    // The last cube covers 624 * 0.05 / 60, about half a pixel, and becomes a see-through point.
    Build({{{0, 0, 5}, 1, Color(1, 1, 1, 0.5f)},
           {{0, 0, 8}, 1, Color::White()},
           {{0, 0, 60}, 0.05f, Color(1, 1, 1, 0.5f)}});
    EXPECT_EQ(TriangleNormals(false).size(), 2u);
    EXPECT_EQ(TriangleNormals(true).size(), 2u);
    // The see-through triangles follow straight after the opaque ones in the index buffer.
    EXPECT_EQ(mesh.Triangles(true).first, mesh.Triangles(false).count);
    EXPECT_EQ(mesh.Points(false).count, 0u);
    EXPECT_EQ(mesh.Points(true).count, 1u);
    // Half of 255 is 127.5, which rounds up to 128.
    EXPECT_EQ(mesh.Vertices()[mesh.Indices()[mesh.Triangles(true).first]].color[3], 128);
}

// A particle effect's cubes reach the renderer while its object is active, and stop when it goes.
TEST(ParticleSystemDrawTest, AnEffectIsDrawnWhileActiveAndForgottenWhenDestroyed) {
    Engine engine;
    RendererNull renderer(engine.Context().renderRegistry);
    // The renderer is both set in the context and added as a system, so that RunFrame gets it to
    // draw.
    engine.Context().renderer = &renderer;
    engine.AddSystem(&renderer);
    GameObject* fx = engine.GetScene().CreateGameObject("fx");
    fx->transform().SetPosition({1, 2, 3});
    auto* effect = fx->AddComponent<ParticleSystem>();
    effect->GetSettings().burstCount = 5;
    effect->Play();
    engine.RunFrame();
    ASSERT_EQ(engine.Renderables().Particles().size(), 1u);
    const std::vector<CubeParticles::Cube>& cubes = engine.Renderables().Particles()[0]->cubes;
    ASSERT_EQ(cubes.size(), 5u);
    EXPECT_EQ(cubes[0].center, effect->Particles()[0].position);
    EXPECT_EQ(cubes[0].size, effect->Particles()[0].size);
    ASSERT_EQ(renderer.LastFrameDraws().size(), 1u);
    // One draw carries all five cubes as instances.
    EXPECT_EQ(renderer.LastFrameDraws()[0].instances, 5u);

    fx->SetActive(false);
    engine.RunFrame();
    EXPECT_TRUE(engine.Renderables().Particles().empty());
    EXPECT_TRUE(renderer.LastFrameDraws().empty());
    // The effect comes back without a second Play.
    fx->SetActive(true);
    engine.RunFrame();
    EXPECT_EQ(engine.Renderables().Particles().size(), 1u);
    engine.GetScene().Destroy(fx);
    engine.RunFrame();
    EXPECT_TRUE(engine.Renderables().Particles().empty());
}

}  // namespace
}  // namespace vg
