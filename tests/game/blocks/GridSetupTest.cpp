/*
 * Checks how blocks already standing in a scene are taken into the grid. The helpers create scene
 * objects with a Block on them, hand the list to a GridSetup and initialise it once; UploadBlocks
 * then places them in list order as setup blocks. Results are read from the grid, the view and the
 * log. Positions are rounded to the nearest cell, and blocks that overlap or whose kind is unknown
 * must not stop the others.
 */
#include "game/blocks/GridSetup.h"

#include <gtest/gtest.h>

#include <limits>

#include "engine/core/Errors.h"
#include "engine/core/Log.h"
#include "tests/support/BlockWorldFixture.h"

namespace vg {
namespace {

using test::BlockWorld;

class GridSetupTest : public ::testing::Test {
protected:
    // A scene block of the kind (or a placeholder for an empty id) at a world position.
    Block* SceneBlock(const std::string& id, Vector3 position, const std::string& name, float yaw = 0) {
        GameObject* go = world.Scene().CreateGameObject(name);
        go->transform().SetPositionAndRotation(position, Quaternion::Euler(0, yaw, 0));
        // A placeholder has a null item and takes a single cell, since there is no catalogue entry
        // to give it a size.
        const IBlock* item = id.empty() ? nullptr : &world.items.Block(id);
        Vector3Int size = id.empty() ? Vector3Int{1, 1, 1} : world.items.BlockOf(id).LocalSize();
        return go->AddComponent<Block>(size, item);
    }
    // Returns a setup that is already initialised, so a test goes straight to UploadBlocks; a
    // second Initialize throws.
    GridSetup& Setup(std::vector<Block*> blocks) {
        GameObject* go = world.Scene().CreateGameObject("GridSetup");
        auto* setup = go->AddComponent<GridSetup>(std::move(blocks));
        setup->Initialize(world.blocks.get(), &world.items.list);
        return *setup;
    }

    // False forbids removing start-up blocks, so what these tests upload is protected from damage.
    BlockWorld world{false};
};

TEST_F(GridSetupTest, SceneBlocksSnapToTheNearestCellAsProtectedBlocks) {
    // Rounds to (2, 0, 4), halves going to the even cell; flooring would give (2, -1, 3).
    Block* stone = SceneBlock("stone", {2.5f, -0.5f, 3.5f}, "Stone");
    Block* bed = SceneBlock("bed", {10.2f, 0, 0}, "Bed", 90);
    Block* hole = SceneBlock("", {0, 0, 0}, "Hole");
    Setup({stone, bed, hole}).UploadBlocks();

    ASSERT_TRUE(world.grid->HasBlockIn({2, 0, 4}));
    auto record = world.grid->BlockBy({2, 0, 4});
    EXPECT_TRUE(record->SetupBlock());
    EXPECT_EQ(record->MaxHealth(), 10);
    // The record points at the object that stood in the scene, not at a new one.
    EXPECT_EQ(record->BlockObject(), &stone->gameObject());
    EXPECT_TRUE(world.view->IsDrawn({2, 0, 4}));

    // Turned 90 degrees the bed spans (1, 1, -2) from its cell; it keeps its own object and collider.
    EXPECT_TRUE(world.grid->HasBlockIn({10, 0, -1}));
    // 10.2 rounds to 10, and a size of -2 on z leaves out the start, so the bed covers z = -1 and
    // -2 but not 0.
    EXPECT_TRUE(world.grid->HasBlockIn({10, 0, -2}));
    EXPECT_FALSE(world.view->IsDrawn({10, 0, -1}));

    auto placeholder = world.grid->BlockBy({0, 0, 0});
    EXPECT_EQ(placeholder->ItemId(), "");
    EXPECT_EQ(placeholder->MaxHealth(), std::numeric_limits<int>::max());
    EXPECT_EQ(placeholder->BlockObject(), nullptr);

    // 100 is ten times the stone's health, so only the protection can explain why it survives.
    world.blocks->ApplyDamage({2.5f, 0.5f, 4.5f}, 100);  // protected scene
    EXPECT_TRUE(world.grid->HasBlockIn({2, 0, 4}));
}

TEST_F(GridSetupTest, BlocksOfUnknownKindsGetTheLargestHealthAndKeepTheirId) {
    Block* odd = SceneBlock("stone", {0, 0, 0}, "Odd");
    Block* known = SceneBlock("stone", {1, 0, 0}, "Known");
    // A block item the catalogue does not hold.
    struct Marble final : BlockItem {};
    Marble marble;
    marble.SetId("marble");
    // This 7 must not show up in the record: health is looked up in the catalogue by kind, and a
    // kind missing there gets the largest int.
    marble.SetHealth(7);
    // The block keeps the size of the stone it was created with; only its item changes.
    odd->SetItem(&marble);
    Setup({odd, known}).UploadBlocks();
    auto record = world.grid->BlockBy({0, 0, 0});
    EXPECT_EQ(record->ItemId(), "marble");
    EXPECT_EQ(record->MaxHealth(), std::numeric_limits<int>::max());
    EXPECT_EQ(record->BlockObject(), &odd->gameObject());
    // The known block after it still gets its catalogue health of 10.
    EXPECT_EQ(world.grid->BlockBy({1, 0, 0})->MaxHealth(), 10);
}

TEST_F(GridSetupTest, OverlappingBlocksAreReportedAndTheFirstKeepsTheCells) {
    // Set up before the upload so that it records the errors. Echo is off meanwhile, as these
    // errors are expected, and is turned back on for later tests.
    LogCapture log;
    Log::SetEcho(false);
    Block* first = SceneBlock("stone", {0, 0, 0}, "First");
    // Every coordinate rounds to 0, so this lands in the cell of the first block.
    Block* second = SceneBlock("dirt", {0.4f, 0.4f, -0.4f}, "Second");
    Block* third = SceneBlock("beam", {-2, 0, 0}, "Third");  // reaches (0, 0, 0)
    Block* fourth = SceneBlock("dirt", {5, 0, 0}, "Fourth");
    Setup({first, second, third, fourth}).UploadBlocks();
    Log::SetEcho(true);

    EXPECT_EQ(world.blocks->BlockIdIn({0, 0, 0}), "stone");
    // A refused beam leaves nothing behind, not even in its free cells -2 and -1.
    EXPECT_FALSE(world.grid->HasBlockIn({-2, 0, 0}));
    EXPECT_TRUE(world.grid->HasBlockIn({5, 0, 0}));
    // One error for each refused block. The fourth, after them in the list, was still placed.
    EXPECT_EQ(log.CountErrors(), 2);
    EXPECT_TRUE(log.Contains("Positions intersect for: Second (Block)", LogLevel::Error));
    EXPECT_TRUE(log.Contains("Positions intersect for: Third (Block)", LogLevel::Error));
}

TEST_F(GridSetupTest, InitializingTwiceFails) {
    GridSetup& setup = Setup({});
    // Caught by hand to compare the message, which names what was initialised twice.
    try {
        setup.Initialize(world.blocks.get(), &world.items.list);
        FAIL() << "second Initialize accepted";
    } catch (const InvalidOperationException& e) {
        EXPECT_STREQ(e.what(), "blocksCommunication can't be Initialized 2 times!");
    }
}

}  // namespace
}  // namespace vg
