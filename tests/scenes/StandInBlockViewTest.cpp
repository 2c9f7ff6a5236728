/*
 * Checks which faces StandInBlockView leaves visible as blocks are set and removed. Each test
 * changes cells through Set and reads the result from Batches(), where every kind has its own list
 * of matrices and face masks; no frame is run in between.
 */
#include "scenes/StandInBlockView.h"

#include <gtest/gtest.h>

#include "engine/Engine.h"

namespace vg::scenes {
namespace {

// One bit for each side of a block, set when that face is drawn. All is their sum, 1 + 2 + 4 + 8 +
// 16 + 32.
constexpr uint8_t PosX = 1, NegX = 2, PosY = 4, NegY = 8, PosZ = 16, NegZ = 32, All = 63;

class StandInBlockViewTest : public ::testing::Test {
protected:
    // Finds a block by its matrix, a move to the middle of its cell: cell (1, 0, 0) is at (1.5,
    // 0.5, 0.5). Matrices and masks share an index. A kind with no batch makes at() throw.
    uint8_t MaskAt(const std::string& id, Vector3Int cell) {
        const InstanceBatch& b = view->Batches().at(id);
        const Matrix4x4 m = Matrix4x4::Translate(cell.ToVector3() + Vector3{0.5f, 0.5f, 0.5f});
        for (size_t i = 0; i < b.matrices.size(); ++i)
            if (b.matrices[i] == m)
                return b.faceMasks[i];
        ADD_FAILURE() << "no " << id << " at " << cell;
        return 0;
    }
    // Declared before view, whose initializer already uses the engine's scene.
    Engine engine;
    StandInBlockView* view = engine.GetScene().CreateGameObject("Blocks")->AddComponent<StandInBlockView>();
};

TEST_F(StandInBlockViewTest, NeighboursHideTheFacesBetweenThem) {
    view->Set({0, 0, 0}, "stone");
    view->Set({1, 0, 0}, "stone");
    view->Set({0, 1, 0}, "dirt");
    // Neighbours at +x and +y take away 1 and 4, leaving 58 of 63.
    EXPECT_EQ(MaskAt("stone", {0, 0, 0}), All & ~PosX & ~PosY);
    EXPECT_EQ(MaskAt("stone", {1, 0, 0}), All & ~NegX);
    EXPECT_EQ(MaskAt("dirt", {0, 1, 0}), All & ~NegY);
}

TEST_F(StandInBlockViewTest, SeeThroughBlocksShowWhatIsBehindThem) {
    view->Set({0, 0, 0}, "stone");
    view->Set({0, 0, 1}, "glass");
    view->Set({0, 0, 2}, "glass");
    EXPECT_EQ(MaskAt("stone", {0, 0, 0}), All) << "glass does not cover stone";
    // Stone hides the glass face towards it (32) and the next pane hides the other (16), leaving
    // 15.
    EXPECT_EQ(MaskAt("glass", {0, 0, 1}), All & ~NegZ & ~PosZ) << "panes of one kind join";
    EXPECT_EQ(MaskAt("glass", {0, 0, 2}), All & ~NegZ);
}

TEST_F(StandInBlockViewTest, ChangesRebuildTheBatchesAndBumpTheirVersion) {
    view->Set({0, 0, 0}, "stone");
    view->Set({1, 0, 0}, "stone");
    uint64_t before = view->Batches().at("stone").version;
    // An empty id removes the block.
    view->Set({1, 0, 0}, "");
    EXPECT_GT(view->Batches().at("stone").version, before);
    EXPECT_EQ(MaskAt("stone", {0, 0, 0}), All);
    view->Set({0, 0, 0}, "");
    EXPECT_EQ(view->Batches().count("stone"), 0u) << "a kind with no blocks is not drawn";
    view->Set({0, 0, 0}, "sand");
    view->Set({0, 1, 0}, "sand");
    view->SetMasksEnabled(false);
    // With masks on, the sand above would hide the top face and leave 59.
    EXPECT_EQ(MaskAt("sand", {0, 0, 0}), All);
}

}  // namespace
}  // namespace vg::scenes
