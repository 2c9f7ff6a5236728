/*
 * Checks the grid that stores blocks by cell, along with the box that limits building and the size
 * a rotated block reports. A block is one record shared by the cells it fills, so damage through
 * one cell wears down the whole block, and breaking it frees them all. Placement is asked with
 * CanAdd and done with Add, which throws when a cell is taken; reading or damaging an empty cell
 * throws too. Most tests share a grid whose area accepts start cells with x below 100. The digest
 * test compares the grid's running value with one summed afresh from its cells.
 */
#include "game/blocks/BlockGrid.h"

#include <gtest/gtest.h>

#include <limits>

#include "engine/core/Errors.h"
#include "engine/core/Quaternion.h"
#include "engine/scene/Scene.h"
#include "game/blocks/Block.h"
#include "game/blocks/BoxGridAvailableArea.h"

namespace vg {
namespace {

constexpr int MaxInt = std::numeric_limits<int>::max();

// Accepts start cells with x below a limit.
struct AreaBelowX final : IGridAvailableArea {
    int limit;
    explicit AreaBelowX(int l) : limit(l) {}
    bool Has(Vector3Int p) const override { return p.x < limit; }
};

class BlockGridTest : public ::testing::Test {
protected:
    // Stands in for the long argument list of BlockGrid::Add. setup marks a block as part of the
    // starting scene, which ClearGrid(false) leaves in place.
    void Add(Vector3Int cell, Vector3Int size = {1, 1, 1}, int health = 10, bool setup = false,
             GameObject* object = nullptr, const std::string& id = "stone") {
        grid.Add(id, health, cell, size, object, false, nullptr, false, setup);
    }

    // The grid is given the address of area, so area is declared first and outlives it.
    AreaBelowX area{100};
    BlockGrid grid{&area};
};

TEST_F(BlockGridTest, TheAreaIsAskedAboutTheStartCellOnly) {
    EXPECT_TRUE(grid.CanAdd({98, 0, 0}, {3, 1, 1}, false));  // sticks out past x = 99
    EXPECT_FALSE(grid.CanAdd({100, 0, 0}, {1, 1, 1}, false));
    EXPECT_FALSE(grid.CanAdd({102, 0, 0}, {-3, 1, 1}, false));  // cells inside, start outside
    Add({98, 0, 0}, {3, 1, 1});
    // The block fills x = 98, 99 and 100, so it holds a cell that the area would refuse as a
    // start.
    EXPECT_TRUE(grid.HasBlockIn({100, 0, 0}));
}

TEST_F(BlockGridTest, AMultiCellBlockIsOneRecordUnderEachCell) {
    // A negative size runs back from the start cell and leaves that cell out: from x = 5 with size
    // -2 the block fills 3 and 4, and 5 stays free.
    Add({5, 0, 5}, {-2, 1, 1});
    EXPECT_FALSE(grid.HasBlockIn({5, 0, 5}));
    ASSERT_TRUE(grid.HasBlockIn({3, 0, 5}));
    // Compares the record pointers, so both cells must lead to the same object and not to equal
    // copies.
    EXPECT_EQ(grid.BlockBy({3, 0, 5}), grid.BlockBy({4, 0, 5}));
    auto cells = grid.BlockBy({4, 0, 5})->OccupiedPositions();
    EXPECT_EQ(std::vector<Vector3Int>(cells.begin(), cells.end()),
              (std::vector<Vector3Int>{{3, 0, 5}, {4, 0, 5}}));
    EXPECT_EQ(grid.BlockBy({4, 0, 5})->Size(), Vector3Int(-2, 1, 1));
    EXPECT_FALSE(grid.CanAdd({4, 0, 5}, {1, 1, 1}, false));
    // Size 2 from x = 2 covers 2 and 3, and 3 is taken. One clash refuses the whole block, and the
    // count below shows that cell 2 wasn't stored either.
    EXPECT_FALSE(grid.CanAdd({2, 0, 5}, {2, 1, 1}, false));
    EXPECT_THROW(Add({2, 0, 5}, {2, 1, 1}), InvalidOperationException);
    EXPECT_EQ(grid.CellCount(), 2u);
}

TEST_F(BlockGridTest, AZeroSizedBlockFitsAnywhereAndStoresNothing) {
    Add({0, 0, 0});
    // A size of 0 on one axis spans no cells, so there is nothing to clash even on an occupied
    // start cell.
    EXPECT_TRUE(grid.CanAdd({0, 0, 0}, {0, 1, 1}, false));
    Add({0, 0, 0}, {0, 1, 1});
    EXPECT_EQ(grid.CellCount(), 1u);
}

TEST_F(BlockGridTest, NeighboursCountAcrossFacesButNotEdgesOrCorners) {
    Add({0, 0, 0});
    struct Case {
        Vector3Int cell;
        bool nearby;
    } cases[] = {
        {{0, 0, 0}, true},  {{0, 1, 0}, true},    {{0, -1, 0}, true}, {{1, 0, 0}, true},
        {{-1, 0, 0}, true}, {{0, 0, 1}, true},    {{0, 0, -1}, true}, {{1, 1, 0}, false},
        {{1, 0, 1}, false}, {{0, -1, -1}, false}, {{1, 1, 1}, false}, {{0, 2, 0}, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(grid.HasBlocksNearby(c.cell), c.nearby) << c.cell;
}

TEST_F(BlockGridTest, DamageOfZeroKeepsTheBlockAndExactDamageBreaksEveryCell) {
    Add({0, 0, 0}, {2, 1, 1}, 10);
    grid.ApplyDamageTo({1, 0, 0}, 0);
    EXPECT_EQ(grid.BlockBy({0, 0, 0})->CurrentHealth(), 10);
    grid.ApplyDamageTo({1, 0, 0}, 4);
    EXPECT_EQ(grid.BlockBy({0, 0, 0})->CurrentHealth(), 6);
    EXPECT_FALSE(grid.BlockBy({0, 0, 0})->Broken());
    // 10 - 4 - 6 = 0, and health of exactly 0 already breaks the block. The hit lands on the first
    // cell, yet the second is freed as well.
    grid.ApplyDamageTo({0, 0, 0}, 6);
    EXPECT_FALSE(grid.HasBlockIn({0, 0, 0}));
    EXPECT_FALSE(grid.HasBlockIn({1, 0, 0}));
    EXPECT_THROW(grid.ApplyDamageTo({0, 0, 0}, 1), InvalidOperationException);
    EXPECT_THROW(grid.BlockBy({0, 0, 0}), InvalidOperationException);
}

TEST_F(BlockGridTest, NegativeDamageFailsAndChangesNothing) {
    Add({0, 0, 0}, {1, 1, 1}, 10);
    try {
        grid.ApplyDamageTo({0, 0, 0}, -1);
        FAIL() << "negative damage accepted";
    } catch (const ArgumentOutOfRangeException& e) {
        EXPECT_NE(std::string(e.what()).find("value cant be less 0!"), std::string::npos);
    }
    EXPECT_EQ(grid.BlockBy({0, 0, 0})->CurrentHealth(), 10);
}

TEST_F(BlockGridTest, OverkillGoesBelowZeroWithoutWrappingAndDestroysTheBlocksObject) {
    Scene scene;
    GameObject* object = scene.CreateGameObject("Bed");
    const std::string id = "bed";
    const Vector3Int cells[] = {{0, 0, 0}};
    // The record is tested outside a grid, because a grid drops a broken block and would not let
    // it be hit again.
    GridBlock record(id, 5, {1, 1, 1}, object, cells, nullptr, false, true);
    record.ApplyDamage(3);
    EXPECT_FALSE(object->IsDestroyed());
    // Health is 5 - 3 = 2 here, and 2 - 2147483647 = -2147483645 still fits an int. The second
    // such hit would pass the lowest int.
    record.ApplyDamage(MaxInt);
    EXPECT_LT(record.CurrentHealth(), 0);
    EXPECT_TRUE(record.Broken());
    EXPECT_TRUE(object->IsDestroyed());
    record.ApplyDamage(MaxInt);  // stays at the bottom instead of wrapping to a positive health
    EXPECT_LT(record.CurrentHealth(), 0);
}

TEST_F(BlockGridTest, ClearingKeepsSceneBlocksUnlessTheyMayGo) {
    Scene scene;
    for (bool removeStartUpBlocks : {false, true}) {
        BlockGrid g(&area);
        GameObject* sceneBlock = scene.CreateGameObject("Island");
        g.Add("stone", 10, {0, 0, 0}, {1, 1, 1}, sceneBlock, true, nullptr, false, true);
        g.Add("", MaxInt, {1, 0, 0}, {1, 1, 1}, nullptr, true, nullptr, false, true);  // placeholder
        // This block fills x = 2 to 4. It and the dirt are not setup blocks, so both go in either
        // pass, which leaves the two setup cells when removeStartUpBlocks is false.
        g.Add("stone", 3, {2, 0, 0}, {3, 1, 1}, nullptr, false, nullptr, false, false);
        g.Add("dirt", 1, {0, 5, 0}, {1, 1, 1}, nullptr, false, nullptr, false, false);
        g.ApplyDamageTo({2, 0, 0}, 1);

        g.ClearGrid(removeStartUpBlocks);
        EXPECT_EQ(g.HasBlockIn({0, 0, 0}), !removeStartUpBlocks);
        EXPECT_EQ(g.HasBlockIn({1, 0, 0}), !removeStartUpBlocks);
        EXPECT_EQ(sceneBlock->IsDestroyed(), removeStartUpBlocks);
        EXPECT_EQ(g.CellCount(), removeStartUpBlocks ? 0u : 2u);
    }
}

TEST_F(BlockGridTest, WithoutAnAreaEveryPlacementTestFails) {
    // The constructor accepts a null area; the exception comes when a placement is tested.
    BlockGrid g(nullptr);
    EXPECT_THROW(g.CanAdd({0, 0, 0}, {1, 1, 1}, false), NullReferenceException);
}

TEST(BoxGridAvailableAreaTest, TheBoxIsInclusiveAndFixedOnFirstUse) {
    Scene scene;
    GameObject* go = scene.CreateGameObject("Area");
    // The box reaches half its size to each side with both ends included: 10 gives -5 to 5 and 4
    // gives -2 to 2.
    auto* area = go->AddComponent<BoxGridAvailableArea>(Vector3Int{10, 4, 10});
    EXPECT_TRUE(area->Has({5, 2, -5}));
    EXPECT_TRUE(area->Has({-5, -2, 5}));
    EXPECT_FALSE(area->Has({6, 0, 0}));
    EXPECT_FALSE(area->Has({0, 3, 0}));
    // The first Has call fixed the box around the origin, so moving the object afterwards doesn't
    // move the area.
    go->transform().SetPosition({100, 0, 0});
    EXPECT_TRUE(area->Has({5, 2, -5}));
    EXPECT_FALSE(area->Has({100, 0, 0}));
}

TEST(BlockTest, SizeFollowsTheWorldRotation) {
    Scene scene;
    GameObject* parent = scene.CreateGameObject("Parent");
    GameObject* go = scene.CreateGameObject("Bed", &parent->transform());
    auto* block = go->AddComponent<Block>(Vector3Int{2, 1, 1});
    EXPECT_EQ(block->Size(), Vector3Int(2, 1, 1));
    go->transform().SetEulerAngles({0, 90, 0});
    // A quarter turn about y takes x to -z and z to x, so (2, 1, 1) becomes (1, 1, -2). The signs
    // say which way the block extends from its start cell, as in the grid's negative sizes.
    EXPECT_EQ(block->Size(), Vector3Int(1, 1, -2));
    go->transform().SetEulerAngles({0, 180, 0});
    EXPECT_EQ(block->Size(), Vector3Int(-2, 1, -1));
    // The block's own turn is cleared, so the next result comes from the parent's rotation alone.
    go->transform().SetLocalEulerAngles({0, 0, 0});
    parent->transform().SetEulerAngles({0, -90, 0});
    EXPECT_EQ(block->Size(), Vector3Int(-1, 1, 2));
    EXPECT_EQ(block->ItemId(), "");
    EXPECT_EQ(block->ToString(), "Bed (Block)");
}

// Records live in the grid at fixed places: one read before many more blocks came and many left is
// the same record after, with its own health and cells; the others keep their kinds.
TEST_F(BlockGridTest, ARecordStaysPutWhileOtherBlocksComeAndGo) {
    Add({-1, 0, 0}, {2, 1, 1}, 7);
    const GridBlock* first = grid.BlockBy({0, 0, 0});
    for (int x = 1; x < 90; ++x)
        for (int z = 0; z < 40; ++z)
            Add({x, 0, z}, {1, 1, 1}, 10, false, nullptr, z % 2 ? "stone" : "dirt");
    // Breaks the columns with odd x, 45 of 89, which leaves 44 columns of 40 blocks beside the two
    // cells of the first block.
    for (int x = 1; x < 90; x += 2)
        for (int z = 0; z < 40; ++z)
            grid.ApplyDamageTo({x, 0, z}, 10);
    EXPECT_EQ(grid.BlockBy({-1, 0, 0}), first);
    EXPECT_EQ(first->CurrentHealth(), 7);
    EXPECT_EQ(first->OccupiedPositions().size(), 2u);
    EXPECT_EQ(grid.BlockBy({2, 0, 3})->ItemId(), "stone");
    EXPECT_EQ(grid.BlockBy({2, 0, 4})->ItemId(), "dirt");
    EXPECT_EQ(grid.CellCount(), 2u + 44u * 40u);
    grid.ApplyDamageTo({0, 0, 0}, 7);
    EXPECT_FALSE(grid.HasBlockIn({-1, 0, 0}));
}

// The digest kept through every change is the one a walk of the cells would work out afresh.
TEST_F(BlockGridTest, TheDigestFollowsEveryPlacingDentBreakAndClear) {
    // Adds up one digest per cell, so a two-cell block counts twice and a dent in it must change
    // both parts. Unsigned addition wraps, which makes the order of the cells irrelevant.
    auto walked = [&] {
        uint64_t sum = 0;
        for (const auto& [cell, record] : grid.Cells())
            sum += BlockGrid::CellDigest(cell, record->ItemId(), record->CurrentHealth());
        return sum;
    };
    EXPECT_EQ(grid.Digest(), 0u);
    Add({0, 0, 0});
    Add({1, 0, 0}, {1, 1, 1}, 10, false, nullptr, "planks");
    Add({5, 0, 5}, {-2, 1, 1}, 6);
    Add({9, 0, 0}, {1, 1, 1}, 4, true);
    const uint64_t built = grid.Digest();
    EXPECT_EQ(built, walked());
    grid.ApplyDamageTo({4, 0, 5}, 2);  // a dent in the two-cell block
    EXPECT_EQ(grid.Digest(), walked());
    EXPECT_NE(grid.Digest(), built);
    // The exception must come before the health or the digest is touched.
    EXPECT_THROW(grid.ApplyDamageTo({0, 0, 0}, -1), ArgumentOutOfRangeException);
    EXPECT_EQ(grid.Digest(), walked()) << "a refused blow changes nothing";
    grid.ApplyDamageTo({3, 0, 5}, 4);  // and broken
    EXPECT_EQ(grid.Digest(), walked());
    grid.ClearGrid(false);
    EXPECT_EQ(grid.Digest(), walked()) << "the setup block stays";
    EXPECT_EQ(grid.CellCount(), 1u);
    grid.ClearGrid(true);
    EXPECT_EQ(grid.Digest(), 0u);
}

}  // namespace
}  // namespace vg
