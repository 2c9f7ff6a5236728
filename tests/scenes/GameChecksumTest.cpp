// The number a recording carries every second follows every block's health and kind, and the same
// world gives the same number whatever order its cells were placed in.
#include "scenes/parts/GameChecksum.h"

#include <gtest/gtest.h>

#include "engine/services/SettingsStoreMemory.h"
#include "game/blocks/BlocksCommunication.h"
#include "tests/support/SandboxPlay.h"

namespace vg {
namespace {

uint64_t Checksum(test::SandboxPlay& play) {
    return scenes::GameChecksum(play.GetScene(), "Sandbox");
}

TEST(GameChecksumTest, FollowsTheBlocksAndNotTheOrderTheyCameIn) {
    SettingsStoreMemory storeA, storeB;
    test::SandboxPlay a{storeA}, b{storeB};
    const uint64_t start = Checksum(a);
    EXPECT_EQ(Checksum(b), start) << "one world, one number";

    a.PlaceBlock("stone", {3, 1, 3});
    a.PlaceBlock("planks", {4, 1, 3});
    const uint64_t built = Checksum(a);
    EXPECT_NE(built, start);
    b.PlaceBlock("planks", {4, 1, 3});
    b.PlaceBlock("stone", {3, 1, 3});
    EXPECT_EQ(Checksum(b), built) << "the same cells placed the other way round";

    // A dent in a block reads as another world, and a dent in another block as a third.
    b.Blocks().ApplyDamage({3.5f, 1.5f, 3.5f}, 1);
    EXPECT_NE(Checksum(b), built);
    a.Blocks().ApplyDamage({4.5f, 1.5f, 3.5f}, 1);
    EXPECT_NE(Checksum(a), built);
    EXPECT_NE(Checksum(a), Checksum(b));
}

}  // namespace
}  // namespace vg
