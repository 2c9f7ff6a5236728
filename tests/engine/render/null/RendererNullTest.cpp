/*
 * Checks the renderer that records draws instead of showing them. Draw calls and chunk meshes
 * queue up until Draw ends the frame, and the LastFrame methods then report what that frame held.
 * Given a registry, it also records the mesh components of the scene. Uploaded chunk meshes
 * outlive the frame and stay until they are released.
 */
#include "engine/render/null/RendererNull.h"

#include <gtest/gtest.h>

#include "engine/Engine.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderRegistry.h"
#include "engine/scene/Scene.h"

namespace vg {
namespace {

// Places the cubes side by side along x. Left-out masks mean that all six faces of each cube
// count.
InstanceBatch Batch(const std::string& material, int cubes, std::vector<uint8_t> masks = {}) {
    InstanceBatch b;
    b.material = material;
    for (int i = 0; i < cubes; ++i)
        b.matrices.push_back(Matrix4x4::Translate({i + 0.5f, 0.5f, 0.5f}));
    b.faceMasks = std::move(masks);
    return b;
}

TEST(RendererNullTest, RecordsEachFramesDrawsWithTheirVisibleFaces) {
    RendererNull r;
    InstanceBatch stone = Batch("block/stone", 3, {0x3F, 0x04, 0x00});
    InstanceBatch sand = Batch("block/sand", 2);
    InstanceBatch empty = Batch("block/glass", 0);
    r.DrawMeshInstanced(stone);
    r.DrawMeshInstanced(sand);
    r.DrawMeshInstanced(empty);
    EXPECT_EQ(r.DrawCallsLastFrame(), 0) << "nothing counts before the frame is drawn";
    r.Draw();
    ASSERT_EQ(r.DrawCallsLastFrame(), 2) << "an empty batch is not a draw";
    EXPECT_EQ(r.LastFrameDraws()[0].material, "block/stone");
    EXPECT_EQ(r.LastFrameDraws()[0].instances, 3u);
    // The masks show 6, 1 and 0 faces, which makes 7. The sand batch has no masks, so its two
    // cubes count 12.
    EXPECT_EQ(r.LastFrameDraws()[0].visibleFaces, 7u);
    EXPECT_EQ(r.LastFrameDraws()[1].visibleFaces, 12u);

    r.Draw();
    EXPECT_EQ(r.DrawCallsLastFrame(), 0) << "draws do not carry over to the next frame";
    EXPECT_EQ(r.FramesDrawn(), 2);
}

TEST(RendererNullTest, KeepsChunkMeshesUntilReleasedAndRecordsTheDrawnOnes) {
    RendererNull r;
    ChunkMesh mesh;
    mesh.origin = {16, 0, -16};
    mesh.materials = {"block/stone", "block/sand"};
    // The first quad covers 4 x 3 = 12 cell faces of stone and the second a single one of sand, 13
    // in all.
    mesh.quads = {ChunkQuad{0, 0, 0, 2, 4, 3, 0}, ChunkQuad{1, 0, 0, 0, 1, 1, 1}};
    // Passing NoMesh asks for a new handle, while passing an existing one replaces the mesh behind
    // it.
    IRenderer::MeshHandle a = r.UploadChunkMesh(IRenderer::NoMesh, mesh);
    mesh.quads.pop_back();
    IRenderer::MeshHandle b = r.UploadChunkMesh(IRenderer::NoMesh, mesh);
    ASSERT_NE(a, b);
    EXPECT_EQ(r.UploadChunkMesh(b, mesh), b) << "a handle is replaced in place";
    r.DrawChunkMesh(a);
    r.DrawChunkMesh(b);
    r.Draw();
    ASSERT_EQ(r.LastFrameChunks().size(), 2u);
    EXPECT_EQ(r.LastFrameChunks()[0].origin, (Vector3Int{16, 0, -16}));
    EXPECT_EQ(r.LastFrameChunks()[0].cellFaces, 13u);
    // Both meshes hold the 12 stone faces, hence 24; the second was uploaded after its sand quad
    // was taken off.
    EXPECT_EQ(r.LastFrameChunkFacesByMaterial(),
              (std::map<std::string, size_t>{{"block/sand", 1}, {"block/stone", 24}}));
    r.ReleaseChunkMesh(a);
    EXPECT_EQ(r.Mesh(a), nullptr);
    r.DrawChunkMesh(a);
    r.Draw();
    EXPECT_EQ(r.DrawCallsLastFrame(), 0) << "a released mesh draws nothing";
    // Mesh b is still stored although this frame did not draw it.
    EXPECT_EQ(r.MeshCount(), 1u);
}

TEST(RendererNullTest, RecordsTheScenesMeshComponentsLikeTheWindowDraws) {
    Engine engine;
    RendererNull r(engine.Context().renderRegistry);
    engine.Context().renderer = &r;
    engine.AddSystem(&r);
    GameObject* bed = engine.GetScene().CreateGameObject("Bed");
    bed->AddComponent<MeshRenderer>("bed", "block/wool_red");
    GameObject* hidden = engine.GetScene().CreateGameObject("Hidden");
    hidden->AddComponent<MeshRenderer>("gem");
    hidden->SetActive(false);
    // Nobody calls DrawMeshInstanced here: the draw comes from the registry that the components
    // are listed in.
    engine.RunFrame();
    ASSERT_EQ(r.LastFrameDraws().size(), 1u);
    EXPECT_EQ(r.LastFrameDraws()[0].mesh, "bed");
    EXPECT_EQ(r.LastFrameDraws()[0].material, "block/wool_red");
}

}  // namespace
}  // namespace vg
