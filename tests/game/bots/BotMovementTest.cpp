// The bot body's controller on a floor: jump cool-downs, the wall probe, sprinting and the speed
// easing off when it stops asking to move.
#include <gtest/gtest.h>

#include "engine/Engine.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/Scene.h"
#include "game/bots/BotMovement.h"
#include "game/frame/composition/GameLayers.h"

namespace vg {
namespace {

class BotMovementTest : public ::testing::Test {
protected:
    // The floor is one unit thick and centred at y = -0.5, so its top lies at y = 0. A body 1.8
    // high placed at 0.9 has its underside exactly there, and the twenty frames let it settle so
    // that the tests start grounded.
    BotMovementTest() {
        Block("Floor", Vector3(0, -0.5f, 0), Vector3(40, 1, 40));
        GameObject* bot = engine.GetScene().CreateGameObject("Bot");
        bot->transform().SetPosition(Vector3(0.5f, 0.9f, 0.5f));
        body = bot->AddComponent<Rigidbody>();
        body->SetFreezeRotation(true);
        bot->AddComponent<BoxCollider>()->SetSize(Vector3(0.6f, 1.8f, 0.6f));
        GameObject* model = engine.GetScene().CreateGameObject("Model", &bot->transform());
        BotMovementSettings settings;
        settings.stoppingSpeed = 4;
        movement = bot->AddComponent<BotMovement>();
        movement->Setup(body, model, LayerMask::Of(GameLayers::Blocks), settings);
        engine.RunFrames(20);
    }
    void Block(const char* name, Vector3 centre, Vector3 size) {
        GameObject* block = engine.GetScene().CreateGameObject(name);
        block->SetLayer(GameLayers::Blocks);
        block->transform().SetPosition(centre);
        block->AddComponent<BoxCollider>()->SetSize(size);
    }
    // Turns seconds into whole frames at 60 per second; adding 0.5 before the cast rounds to the
    // nearest, so 0.05 gives 3 frames and 0.1 gives 6.
    void Seconds(float s) { engine.RunFrames(static_cast<int>(s * 60 + 0.5f)); }

    Engine engine;
    Rigidbody* body = nullptr;
    BotMovement* movement = nullptr;
};

TEST_F(BotMovementTest, AJumpWaitsATenthOfASecondAndTheGround) {
    ASSERT_TRUE(movement->Grounded());
    EXPECT_TRUE(movement->TryJump());
    EXPECT_TRUE(movement->Jumping());
    EXPECT_EQ(movement->SpeedMultiplier(), 0);
    EXPECT_FALSE(movement->TryJump());
    // Three frames are half of the tenth of a second, so the cool-down still holds; the six after
    // them bring it to 0.15 s and past the limit.
    Seconds(0.05f);
    EXPECT_FALSE(movement->CanJump());
    Seconds(0.1f);
    EXPECT_TRUE(movement->CanJump());
    EXPECT_FALSE(movement->Jumping());
    EXPECT_FALSE(movement->TryJump());  // free again, but in the air
    EXPECT_GT(body->Position().y, 1.5f);
    Seconds(1.5f);
    EXPECT_TRUE(movement->Grounded());
    EXPECT_TRUE(movement->TryJump());
}

TEST_F(BotMovementTest, WalksAndSprintsAlongTheInputUntilAWallStopsIt) {
    EXPECT_TRUE(movement->TryMove(0, 1));
    engine.RunFrame();
    EXPECT_TRUE(movement->TryMove(0, 1));
    // The speed is read after a frame and a second TryMove, not straight after the first request.
    EXPECT_NEAR(body->Velocity().z, 5, 1e-4f);
    EXPECT_TRUE(movement->TryEnableSprint(0, 1));
    engine.RunFrame();
    movement->TryMove(0, 1);
    EXPECT_NEAR(body->Velocity().z, 7.5f, 1e-4f);
    movement->DisableSprint();
    // Sprint is switched off first, so this refusal is about the weak diagonal input and not about
    // a sprint already running.
    EXPECT_FALSE(movement->TryEnableSprint(0.3f, 0.3f));

    // The wall's near face is 1.2 - 0.2 = 1.0 ahead of the body's centre and 0.7 ahead of its
    // front. No frame runs in between, so TryMove itself has to notice the wall and clear the
    // velocity.
    Block("Wall", body->Position() + Vector3(0, 0, 1.2f), Vector3(3, 3, 0.4f));
    EXPECT_FALSE(movement->TryMove(0, 1));
    EXPECT_FALSE(movement->Moving());
    EXPECT_EQ(body->Velocity().z, 0);
}

TEST_F(BotMovementTest, WithoutInputItCoastsForwardWhileItsSpeedEasesOff) {
    movement->TryMove(0, 1);
    engine.RunFrame();
    ASSERT_EQ(movement->SpeedMultiplier(), 1);
    movement->TryMove(0, 0);
    EXPECT_FALSE(movement->Moving());
    engine.RunFrame();
    float dt = 1.0f / 60.0f;
    // The 4 is the stoppingSpeed set in the fixture; with the extra 0.5, one frame takes 4.5 / 60
    // = 0.075 off the multiplier and leaves 0.925.
    EXPECT_NEAR(movement->SpeedMultiplier(), 1 - dt * (4 + 0.5f), 1e-4f);
    movement->TryMove(0, 0);
    EXPECT_GT(body->Velocity().z, 0);  // along its own forward
    // At 0.075 a frame the multiplier would run out in about 14 frames, so the 30 run here leave
    // room to spare.
    Seconds(0.5f);
    EXPECT_EQ(movement->SpeedMultiplier(), 0);
    movement->Stop();
    EXPECT_EQ(body->Velocity().z, 0);
}

}  // namespace
}  // namespace vg
