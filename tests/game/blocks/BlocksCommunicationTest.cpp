/*
 * Drives placing, damaging, saving and clearing of blocks through one front object and checks what
 * each call leaves in the grid, the drawn view and the recorded calls to the health bar. Three
 * kinds of block behave differently: those of the player, those marked as setup blocks of the
 * scene, and placeholders, which have an empty id. Whether scene blocks may be removed is fixed
 * when the BlockWorld is built, so tests that compare both settings build a new world for each.
 */
#include "game/blocks/BlocksCommunication.h"

#include <gtest/gtest.h>

#include <limits>

#include "engine/core/Errors.h"
#include "tests/support/BlockWorldFixture.h"

namespace vg {
namespace {

using test::BlockWorld;

// Placeholders have no catalogue item to take a health from, so they are placed with this one.
constexpr int MaxInt = std::numeric_limits<int>::max();

// Places a scene block: the last argument of TryPlace is the setup flag. The shape is that of the
// stone whatever the id, so one cell is taken. A failed ASSERT here leaves this helper only, and
// the calling test runs on.
void PlaceSetup(BlockWorld& world, const std::string& id, Vector3Int cell, GameObject* object = nullptr) {
    int health = id.empty() ? MaxInt : world.items.Block(id).Health();
    ASSERT_TRUE(world.blocks->TryPlace(world.items.BlockOf("stone"), cell.ToVector3(), id, health, true,
                                       object, nullptr, false, true));
}

TEST(BlocksCommunicationTest, ProtectionDependsOnTheKindOfBlockAndTheScene) {
    // Player blocks take damage in both kinds of scene and scene blocks only in an open one.
    // Placeholders take none, whoever placed them.
    struct Case {
        const char* name;
        bool canRemoveStartUpBlocks;
        bool setup;
        const char* id;
        bool damaged;
    } cases[] = {
        {"player block, protected scene", false, false, "stone", true},
        {"player block, open scene", true, false, "stone", true},
        {"scene block, protected scene", false, true, "stone", false},
        {"scene block, open scene", true, true, "stone", true},
        {"placeholder, protected scene", false, true, "", false},
        {"placeholder, open scene", true, true, "", false},
        {"player placeholder", true, false, "", false},
    };
    for (const Case& c : cases) {
        BlockWorld world(c.canRemoveStartUpBlocks);
        int health = *c.id ? 10 : MaxInt;
        ASSERT_TRUE(world.blocks->TryPlace(world.items.BlockOf("stone"), {0, 0, 0}, c.id, health, false,
                                           nullptr, nullptr, false, c.setup));
        world.blocks->ApplyDamage({0.5f, 0.5f, 0.5f}, 3);
        int left = world.grid->BlockBy({0, 0, 0})->CurrentHealth();
        // A stone that can be hurt goes from 10 to 7. Where damage is refused the health stays
        // whole and the bar is not asked to show anything.
        EXPECT_EQ(left, c.damaged ? health - 3 : health) << c.name;
        EXPECT_EQ(world.health.shown.size(), c.damaged ? 1u : 0u) << c.name;
        // Protection is checked before the grid refuses negative damage.
        if (c.damaged) {
            EXPECT_THROW(world.blocks->ApplyDamage({0, 0, 0}, -1), ArgumentOutOfRangeException) << c.name;
        } else {
            EXPECT_NO_THROW(world.blocks->ApplyDamage({0, 0, 0}, -1)) << c.name;
        }
    }
}

TEST(BlocksCommunicationTest, AHitShowsTheBarAndTheBreakingHitRedrawsAndHidesIt) {
    BlockWorld world;
    ASSERT_TRUE(world.Place("stone", Vector3{3.2f, 0.9f, -0.1f}));
    // This point and the one used for placing both floor to cell (3, 0, -1), so the hit finds the
    // block although the two differ on every axis.
    world.blocks->ApplyDamage({3.9f, 0.1f, -0.9f}, 7);
    ASSERT_EQ(world.health.shown.size(), 1u);
    EXPECT_EQ(world.health.shown[0].maxHealth, 10);
    EXPECT_EQ(world.health.shown[0].currentHealth, 3);
    EXPECT_EQ(world.health.shown[0].cell, Vector3Int(3, 0, -1));
    EXPECT_EQ(world.health.disabled, 0);
    EXPECT_TRUE(world.view->IsDrawn({3, 0, -1}));

    // 10 - 7 - 3 leaves 0. The breaking hit still reports that 0 to the bar before the bar is
    // disabled.
    world.blocks->ApplyDamage({3.5f, 0.5f, -0.5f}, 3);
    ASSERT_EQ(world.health.shown.size(), 2u);
    EXPECT_EQ(world.health.shown[1].currentHealth, 0);
    EXPECT_EQ(world.health.disabled, 1);
    EXPECT_FALSE(world.blocks->HasBlockIn({3.5f, 0.5f, -0.5f}));
    EXPECT_FALSE(world.view->IsDrawn({3, 0, -1}));
    // The cell is empty now, and both damage and the id query treat that as an error, so callers
    // ask HasBlockIn first.
    EXPECT_THROW(world.blocks->ApplyDamage({3.5f, 0.5f, -0.5f}, 1), InvalidOperationException);
    EXPECT_THROW(world.blocks->BlockIdIn({3.5f, 0.5f, -0.5f}), InvalidOperationException);
}

TEST(BlocksCommunicationTest, PlacingAPlaceholderTakesCellsWithoutRedrawing) {
    BlockWorld world;
    ASSERT_TRUE(world.blocks->TryPlace(world.items.BlockOf("beam"), {0, 0, 0}, "", MaxInt, false, nullptr,
                                       nullptr, false, false));
    // The beam is three cells long on x, and 2.5 falls in its last one.
    EXPECT_TRUE(world.blocks->HasBlockIn({2.5f, 0, 0}));
    EXPECT_EQ(world.view->CollidersObject(), nullptr);  // never rendered
    EXPECT_EQ(world.blocks->BlockIdIn({1, 0, 0}), "");
}

TEST(BlocksCommunicationTest, PlacingRefusesTakenCellsAndStartsOutsideTheArea) {
    // On x the area ends between 4.9 and 5.1, half its size from the origin. Only the start cell
    // is tested against it: the beam starts at 4 and may run on to 5 and 6.
    BlockWorld world(true, {10, 10, 10});
    EXPECT_TRUE(world.Place("beam", Vector3{4.9f, 0, 0}));  // start inside, two cells outside
    EXPECT_FALSE(world.Place("stone", Vector3{6, 0, 0}));   // taken
    EXPECT_FALSE(world.Place("stone", Vector3{5.1f, 0, 0}));
    EXPECT_FALSE(world.Place("stone", Vector3{0, 6, 0}));  // outside
    // Just the beam's three cells: the refused calls wrote nothing.
    EXPECT_EQ(world.grid->CellCount(), 3u);
}

TEST(BlocksCommunicationTest, BridgingNeedsAFaceNeighbourOfTheFlooredCell) {
    BlockWorld world;
    const Block& stone = world.items.BlockOf("stone");
    EXPECT_FALSE(world.blocks->TryPlaceNear(stone, {0.5f, 0.5f, 0.5f}, "stone", 10));
    EXPECT_EQ(world.grid->CellCount(), 0u);
    ASSERT_TRUE(world.Place("stone", Vector3Int{0, 0, 0}));
    EXPECT_FALSE(world.blocks->TryPlaceNear(stone, {1.5f, 1.5f, 0.5f}, "stone", 10));  // edge only
    // Floors to (1, 0, 0), which shares a face with the stone. Rounding would give (2, 0, 0),
    // which touches nothing.
    EXPECT_TRUE(world.blocks->TryPlaceNear(stone, {1.9f, 0.1f, 0.5f}, "stone", 10));
    EXPECT_FALSE(world.blocks->TryPlaceNear(stone, {0.5f, 0.5f, 0.5f}, "stone", 10));  // taken
    EXPECT_TRUE(world.view->IsDrawn({1, 0, 0}));
    // A block placed by bridging counts as the player's, so it can be damaged and saved.
    EXPECT_FALSE(world.grid->BlockBy({1, 0, 0})->SetupBlock());
}

TEST(BlocksCommunicationTest, SavingListsPlayerCellsOnly) {
    BlockWorld world;
    PlaceSetup(world, "stone", {0, 0, 0});
    PlaceSetup(world, "", {0, 1, 0});
    EXPECT_TRUE(world.blocks->SaveGrid().empty());
    ASSERT_TRUE(world.Place("bed", Vector3Int{-3, 5, 2}));
    ASSERT_TRUE(world.Place("dirt", Vector3Int{0, 2, 0}));
    // The save has one entry per cell, not per block, so the bed of two cells appears at x = -3
    // and again at -2.
    EXPECT_EQ(world.blocks->SaveGrid(), (std::map<Vector3Int, std::string>{
                                            {{-3, 5, 2}, "bed"}, {{-2, 5, 2}, "bed"}, {{0, 2, 0}, "dirt"}}));
}

TEST(BlocksCommunicationTest, ClearingRemovesSceneBlocksAndTheirObjectsOnlyWhenAllowed) {
    for (bool canRemove : {false, true}) {
        BlockWorld world(canRemove);
        GameObject* island = world.Scene().CreateGameObject("Island");
        // The island is handed over as the block's object, so its fate follows the block when the
        // grid is cleared.
        PlaceSetup(world, "stone", {0, 0, 0}, island);
        PlaceSetup(world, "", {1, 0, 0});
        ASSERT_TRUE(world.Place("beam", Vector3Int{0, 1, 0}));
        world.blocks->ClearGrid();
        EXPECT_EQ(world.grid->HasBlockIn({0, 0, 0}), !canRemove);
        EXPECT_EQ(world.grid->HasBlockIn({1, 0, 0}), !canRemove);
        // The player's beam goes in both rounds, including the cells after its first.
        EXPECT_FALSE(world.grid->HasBlockIn({1, 1, 0}));
        EXPECT_EQ(island->IsDestroyed(), canRemove);
        // In the protected scene the stone alone remains drawn; the placeholder keeps its cell but
        // is not drawn.
        EXPECT_EQ(world.view->DrawnCellCount(), canRemove ? 0u : 1u);
        // Clearing is not damage, so the health bar hears nothing of it.
        EXPECT_TRUE(world.health.shown.empty());
    }
}

}  // namespace
}  // namespace vg
