#include "engine/render/null/RendererNull.h"

#include <gtest/gtest.h>

namespace vg {
namespace {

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
    EXPECT_EQ(r.LastFrameDraws()[0].visibleFaces, 7u);
    EXPECT_EQ(r.LastFrameDraws()[1].visibleFaces, 12u);

    r.Draw();
    EXPECT_EQ(r.DrawCallsLastFrame(), 0) << "draws do not carry over to the next frame";
    EXPECT_EQ(r.FramesDrawn(), 2);
}

}  // namespace
}  // namespace vg
