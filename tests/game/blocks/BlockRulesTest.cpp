/*
 * Checks where a character may place and remove blocks. CanPlace turns the hit point into a cell
 * and requires it to be within reach, free, in contact with a block across a face and outside the
 * character's lock. CanRemove is tested for reach alone. The cases move the one character about,
 * and the lock moves with it.
 */
#include "game/blocks/BlockRules.h"

#include <gtest/gtest.h>

#include "game/blocks/LockForPlaceBlocks.h"
#include "tests/support/BlockWorldFixture.h"

namespace vg {
namespace {

// A stone at the origin, the character at (0, 0, -3) with a 1 x 2 x 1 lock at its feet.
class BlockRulesTest : public ::testing::Test {
protected:
    BlockRulesTest() {
        world.Place("stone", Vector3Int{0, 0, 0});
        character = world.Scene().CreateGameObject("Character");
        character->transform().SetPosition({0, 0, -3});
        lock = character->AddComponent<LockForPlaceBlocks>(Vector3Int{1, 2, 1});
        // Built last, because the rules take references to the character's transform, the grid and
        // the lock.
        rules = std::make_unique<BlockRules>(character->transform(), *world.grid, *lock, 5.0f);
    }
    test::BlockWorld world;
    GameObject* character = nullptr;
    LockForPlaceBlocks* lock = nullptr;
    std::unique_ptr<BlockRules> rules;
};

TEST_F(BlockRulesTest, PlacesWithinReachOnFreeCellsTouchingABlock) {
    struct Case {
        const char* what;
        Vector3 characterAt, hit;
        bool expected;
    };
    // Reach is measured to the cell's corner and not to the hit point. The hit (0.5, 0.2, 1.5)
    // lies in cell (0, 0, 1), exactly 5 below a character at (0, 5, 1). At a height of 5.01 the
    // hit point is still only about 4.86 away, but the corner is too far, so placing is refused.
    const Case cases[] = {
        {"on top", {0, 0, -3}, {0.5f, 1, 0.5f}, true},
        {"reach exactly 5 to the corner", {0, 5, 1}, {0.5f, 0.2f, 1.5f}, true},
        {"reach 5.01", {0, 5.01f, 1}, {0.5f, 0.2f, 1.5f}, false},
        {"occupied", {0, 0, -3}, {0.5f, 0.5f, 0.5f}, false},
        {"nothing touches", {0, 0, -3}, {2.5f, 0.5f, 0.5f}, false},
        {"only an edge touches", {0, 0, -3}, {1.5f, 1.5f, 0.5f}, false},
        {"in the lock", {0, 1, 0}, {0.5f, 1.5f, 0.5f}, false},
        {"in the lock's upper cell", {0, 0, 0}, {0.5f, 1.5f, 0.5f}, false},
        {"beside the lock", {1, 1, 0}, {0.5f, 1.5f, 0.5f}, true},
    };
    for (const Case& c : cases) {
        character->transform().SetPosition(c.characterAt);
        EXPECT_EQ(rules->CanPlace(c.hit, {1, 1, 1}), c.expected) << c.what;
    }
    EXPECT_EQ(rules->PlaceDistance(), 5.0f);
}

TEST_F(BlockRulesTest, RemovesWithinReachOfTheCharacter) {
    // The limit is inclusive: from z = -3 to z = 2 is exactly 5.
    EXPECT_TRUE(rules->CanRemove({0, 0, 2}));
    EXPECT_FALSE(rules->CanRemove({0, 0, 2.01f}));
}

}  // namespace
}  // namespace vg
