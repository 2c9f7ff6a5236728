// The dynamite container's order of work and the chain between dynamites, over a small block world.
#include "game/blocks/dynamite/Dynamite.h"

#include <gtest/gtest.h>

#include "engine/physics/Collider.h"
#include "game/blocks/dynamite/DynamiteContainer.h"
#include "tests/support/BlockWorldFixture.h"

namespace vg {
namespace {

class DynamiteTest : public ::testing::Test {
protected:
    DynamiteTest() {
        container = world.Scene().CreateGameObject("Dynamites")->AddComponent<DynamiteContainer>();
        // The container works through these blocks, so it gets them before a dynamite is
        // activated.
        container->Initialize(*world.blocks);
    }
    // A stone at the cell with a dynamite inside its collider, as the grid view places one.
    Dynamite* StoneWithDynamite(Vector3Int cell) {
        EXPECT_TRUE(world.Place("stone", cell));
        // The collider comes from the grid view, which needs a frame to build it after the block
        // is placed.
        world.Frame();
        BoxCollider* collider = world.view->ColliderAt(cell);
        // EXPECT rather than ASSERT, since ASSERT needs a function returning void.
        EXPECT_NE(collider, nullptr);
        GameObject* object = world.Scene().CreateGameObject("Dynamite", &collider->transform());
        object->transform().SetPosition(cell.ToVector3() + Vector3(0.5f, 0.5f, 0.5f));
        return object->AddComponent<Dynamite>(nullptr, Settings());
    }
    static DynamiteSettings Settings() {
        DynamiteSettings settings;
        settings.damage = 3;
        settings.delay = 3;
        // From the centre of a cell the near face of the block two cells on is 1.5 away, inside
        // the radius, while its centre at 2 is outside.
        settings.radius = 1.6f;
        return settings;
    }
    int HealthAt(Vector3Int cell) const { return world.grid->BlockBy(cell)->CurrentHealth(); }

    test::BlockWorld world;
    DynamiteContainer* container = nullptr;
};

TEST_F(DynamiteTest, ExplosionsOfOneFrameApplyOnConsecutiveFramesTheLaterFirst) {
    Dynamite* first = StoneWithDynamite({0, 0, 0});
    // Twenty cells apart the blasts cannot reach each other, so each stone loses exactly one
    // damage of 3.
    Dynamite* second = StoneWithDynamite({20, 0, 0});
    first->Activate(true);
    second->Activate(true);
    EXPECT_EQ(container->Waiting(), 2u);
    EXPECT_EQ(HealthAt({0, 0, 0}), 10) << "nothing happens in the frame of the explosion";
    // One waiting explosion is applied per frame, the last added first: the stone at x = 20 drops
    // to 7 now, the one at 0 a frame later.
    world.Frame();
    EXPECT_EQ(HealthAt({20, 0, 0}), 7);
    EXPECT_EQ(HealthAt({0, 0, 0}), 10);
    world.Frame();
    EXPECT_EQ(HealthAt({0, 0, 0}), 7);
    EXPECT_EQ(container->Waiting(), 0u);
}

TEST_F(DynamiteTest, AnUnlitDynamiteCaughtGoesOffAtOnceALitOneKeepsItsFuse) {
    Dynamite* blast = StoneWithDynamite({0, 0, 0});
    Dynamite* lit = StoneWithDynamite({1, 0, 0});
    Dynamite* unlit = StoneWithDynamite({2, 0, 0});
    // Activate(false) starts the fuse and Activate(true) explodes at once. The fuse has to be
    // burning before the blast arrives, or this dynamite would go off like the unlit one.
    lit->Activate(false);
    blast->Activate(true);
    world.Frame();
    EXPECT_TRUE(unlit->Exploded()) << "set off by the blast";
    EXPECT_FALSE(lit->Exploded()) << "its own fuse still runs";
    // 10 - 3: only the first blast has been applied. The one it set off still has to wait its
    // turn.
    EXPECT_EQ(HealthAt({1, 0, 0}), 7);
    // The delay of 3 counted at 60 frames a second, with two frames more so the check does not
    // hang on the exact last one.
    for (int frame = 0; frame < 3 * 60 + 2; ++frame)
        world.Frame();
    EXPECT_TRUE(lit->Exploded());
}

}  // namespace
}  // namespace vg
