/*
 * Loads the sandbox scene and checks it from three sides: what the renderer drew, what rays hit,
 * and where the main camera points. The fixture builds SandboxPlay with Later, so the scene comes
 * from the Load call in SetUp, and each test then runs at least one frame before looking. The
 * drawing test holds the renderer's record of the last frame against the block view's own data, so
 * the two counts come from different places.
 */
#include "scenes/SandboxScene.h"

#include <gtest/gtest.h>

#include <bit>
#include <map>

#include "engine/Engine.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/null/RendererNull.h"
#include "engine/services/SettingsStoreMemory.h"
#include "game/blocks/Block.h"
#include "game/blocks/BlocksRoot.h"
#include "game/blocks/GridView.h"
#include "tests/support/SandboxPlay.h"

namespace vg::scenes {
namespace {

class SandboxSceneTest : public ::testing::Test {
protected:
    // The first argument chooses touch controls; false plays with mouse and keyboard.
    void SetUp() override { play.Load(false, 0); }
    SettingsStoreMemory store;
    test::SandboxPlay play{store, test::SandboxPlay::Later};
    Engine& engine = play.engine;
    RendererNull& renderer = play.renderer;
};

TEST_F(SandboxSceneTest, DrawsEveryKindThroughChunkMeshesOfTheVisibleFacesEveryFrame) {
    engine.RunFrames(3);
    auto* blocks = engine.GetScene().FindObjectOfType<BlocksRoot>();
    ASSERT_NE(blocks, nullptr);
    const GridView& view = *blocks->View();
    // A copy that is not const, because operator[] adds a zero for a missing kind: that kind then
    // fails its own check and the loop goes on.
    std::map<std::string, size_t> faces = renderer.LastFrameChunkFacesByMaterial();
    for (const char* kind : {"grass", "dirt", "stone", "planks", "glass", "sand", "log", "leaves"})
        EXPECT_GT(faces[std::string("block/") + kind], 0u) << kind;
    // A mask has one bit for each visible face, so its popcount is the number of faces the cell
    // should show: mask 5 (binary 101) adds 2. Here cellFaces counts block faces and quads counts
    // what is left after merging.
    size_t visible = 0, drawn = 0, quads = 0;
    for (const std::string& kind : view.Kinds())
        for (const Vector3Int& cell : view.CellsOf(kind))
            visible += static_cast<size_t>(std::popcount(static_cast<unsigned>(view.FaceMaskAt(cell))));
    for (const auto& chunk : renderer.LastFrameChunks()) {
        drawn += chunk.cellFaces;
        quads += chunk.quads;
    }
    EXPECT_EQ(drawn, visible) << "every visible face, once";
    // On average a quad must cover more than two faces: 1000 faces pass with 499 quads and fail
    // with 500.
    EXPECT_LT(quads * 2, drawn) << "faces merge";
    EXPECT_EQ(renderer.LastFrameChunks().size(), view.ChunkCount());
}

TEST_F(SandboxSceneTest, TheBuildIsSolid) {
    engine.RunFrame();
    RaycastHit hit;
    // Straight down onto the grass floor, and onto the house's roof.
    ASSERT_TRUE(engine.Physics().Raycast({-30.5f, 20, -30.5f}, {0, -1, 0}, 40, hit));
    // The floor's blocks fill the cells at y 0, so their top is at y 1. The ray runs from y 20
    // down to y -20 and cannot end short of it.
    EXPECT_NEAR(hit.point.y, 1, 1e-4f);
    EXPECT_NE(hit.collider->gameObject().GetComponent<Block>(), nullptr);
    ASSERT_TRUE(engine.Physics().Raycast({5.5f, 20, 7.5f}, {0, -1, 0}, 40, hit));
    // The floor's top is at 1, so a hit above 5 means something built stopped the ray first.
    EXPECT_GT(hit.point.y, 5);
}

TEST_F(SandboxSceneTest, HasAMainCameraAndSceneMeshes) {
    engine.RunFrame();
    Camera* camera = Camera::Main(engine.GetScene());
    ASSERT_NE(camera, nullptr);
    // The build lies ahead of the camera, in the middle of the picture.
    Vector3 onScreen = camera->WorldToViewportPoint({2, 2, 5});
    // A positive z means the point is in front of the camera; x and y alone would not tell that.
    // The two checks below accept 0.3 to 0.7 of the picture.
    EXPECT_GT(onScreen.z, 0);
    EXPECT_NEAR(onScreen.x, 0.5f, 0.2f);
    EXPECT_NEAR(onScreen.y, 0.5f, 0.2f);
    EXPECT_GT(engine.Renderables().MeshRenderers().size(), 10u);
}

}  // namespace
}  // namespace vg::scenes
