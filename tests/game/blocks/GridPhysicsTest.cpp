// The grid's blocks as the physics world sees them: solid boxes a ray meets and a body stands on,
// gone in the same frame as the block.
#include <gtest/gtest.h>

#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "game/frame/composition/GameLayers.h"
#include "tests/support/BlockWorldFixture.h"

namespace vg {
namespace {

using test::BlockWorld;

TEST(GridPhysicsTest, PlacedBlocksAreSolidForRaysAndBodiesAndBreakingRemovesThem) {
    BlockWorld world;
    for (int x = -2; x <= 2; ++x)
        for (int z = -2; z <= 2; ++z)
            ASSERT_TRUE(world.Place("stone", Vector3Int(x, 0, z)));
    world.Frame();

    PhysicsWorld& physics = world.engine.Physics();
    RaycastHit hit;
    LayerMask blocks = LayerMask::Of(GameLayers::Blocks);
    ASSERT_TRUE(physics.Raycast({0.5f, 5, 0.5f}, {0, -1, 0}, 10, hit, blocks));
    EXPECT_NEAR(hit.point.y, 1, 1e-4f);
    EXPECT_NE(hit.collider->gameObject().GetComponent<Block>(), nullptr);

    GameObject* ball = world.Scene().CreateGameObject("Ball");
    ball->transform().SetPosition({0.5f, 3, 0.5f});
    ball->AddComponent<Rigidbody>();
    ball->AddComponent<BoxCollider>()->SetSize({0.5f, 0.5f, 0.5f});
    for (int i = 0; i < 120; ++i)
        world.Frame();
    EXPECT_NEAR(ball->transform().Position().y, 1.25f, 1e-3f);

    // Breaking the block under the body lets it fall through the hole.
    world.blocks->ApplyDamage({0.5f, 0.5f, 0.5f}, 1000);
    world.Frame();
    EXPECT_FALSE(physics.Raycast({0.5f, 5, 0.5f}, {0, -1, 0}, 10, hit, blocks) && hit.point.y > 0.5f);
    for (int i = 0; i < 30; ++i)
        world.Frame();
    EXPECT_LT(ball->transform().Position().y, 0.5f);
}

}  // namespace
}  // namespace vg
