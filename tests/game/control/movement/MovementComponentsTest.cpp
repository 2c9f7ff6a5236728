// The player's walking, jumping, sprinting and animation components on a floor, driven through the
// movement facade the way routers drive them.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "engine/Engine.h"
#include "engine/anim/Animator.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/Scene.h"
#include "game/blocks/BlocksRoot.h"
#include "game/control/movement/CharacterMovementAdapter.h"
#include "game/control/movement/CharacterPose.h"
#include "game/control/movement/Jump.h"
#include "game/control/movement/Move.h"
#include "game/control/movement/PlayerMove.h"
#include "game/control/movement/MovementAnimator.h"
#include "game/control/movement/Sprint.h"
#include "game/courses/CourseLayout.h"
#include "scenes/CourseScenes.h"
#include "scenes/parts/PlayerTemplate.h"

namespace vg {
namespace {

// Walks the last stick every physics step, as a router does.
struct Walker : Behaviour {
    // Both pointers are borrowed from the fixture and have to be set before the first physics
    // step, since FixedUpdate does not test them for null.
    CharacterMovementAdapter* adapter = nullptr;
    Vector2* stick = nullptr;
    void FixedUpdate() override { adapter->TryMove(stick->x, stick->y, false); }
};

class MovementComponentsTest : public ::testing::Test {
protected:
    // The floor is composed and enabled before the player is spawned on it. The walker gets its
    // pointers before any frame runs, and the closing 30 frames let the character settle, so that
    // tests begin on the ground.
    MovementComponentsTest() {
        CourseLayout floor;
        // A single layer of stone at height 0, wide enough that the walks below don't reach its
        // edge. The player is spawned directly above it, at height 1.
        floor.boxes.push_back({"stone", Vector3Int(-30, 0, -30), Vector3Int(30, 0, 30)});
        scenes::CourseBlocks blocks = scenes::PlaceCourseBlocks(engine.GetScene(), floor);
        blocks.root->Compose();
        blocks.root->SetEnabled(true);
        player = scenes::SpawnPlayer(engine.GetScene(), *playerTemplate, Vector3(0.5f, 1, 0.5f), 0);
        adapter = std::make_unique<CharacterMovementAdapter>(*player.move, *player.jump, *player.sprint);
        auto* walker = engine.GetScene().CreateGameObject("Router")->AddComponent<Walker>();
        walker->adapter = adapter.get();
        // The walker reads this member through the pointer at every step, so assigning to walk is
        // all it takes to steer the character.
        walker->stick = &walk;
        engine.RunFrames(30);
    }
    // One frame as a router makes it: jump and sprint requests, then the walk in the physics steps.
    void Frame(Vector2 stick, bool jump = false, bool sprint = false) {
        if (jump)
            adapter->TryJump();
        // Sprint is requested or cancelled on every frame, so a test that leaves out the flag
        // actively switches it off.
        if (sprint)
            adapter->TryEnableSprint(stick.x, stick.y);
        else
            adapter->DisableSprint();
        // Set before the frame runs, so that the physics steps inside that frame already walk the
        // new stick.
        walk = stick;
        engine.RunFrame();
    }

    Engine engine;
    TemplatePtr playerTemplate = scenes::MakePlayerTemplate();
    scenes::PlayerParts player;
    std::unique_ptr<CharacterMovementAdapter> adapter;
    Vector2 walk;
};

TEST_F(MovementComponentsTest, AJumpIsRefusedInTheAirAndWithinATenthOfASecond) {
    ASSERT_TRUE(player.jump->Grounded());
    EXPECT_TRUE(adapter->TryJump());
    EXPECT_FALSE(adapter->TryJump());
    // Three frames are about 0.05 s, still within the tenth of a second that blocks another jump.
    engine.RunFrames(3);
    EXPECT_FALSE(adapter->TryJump());
    engine.RunFrames(10);  // past 0.1 s, but high in the air
    EXPECT_FALSE(player.jump->Grounded());
    EXPECT_FALSE(adapter->TryJump());
    // 90 frames, or 1.5 s, are enough to land, after which a jump is accepted again.
    engine.RunFrames(90);
    EXPECT_TRUE(player.jump->Grounded());
    EXPECT_TRUE(adapter->TryJump());
}

TEST_F(MovementComponentsTest, SprintStaysOnBelowTheThresholdUntilTheCharacterStops) {
    // From a standstill this stick is too weak to start a sprint.
    EXPECT_FALSE(adapter->TryEnableSprint(0.3f, 0.3f));
    for (int i = 0; i < 10; ++i)
        Frame({0, 1}, false, true);
    EXPECT_TRUE(player.sprint->Active());
    EXPECT_FLOAT_EQ(player.move->SpeedMultiplier(), 1.5f);
    // A stick of 0.3 could not have started the sprint, but it keeps the running one alive at the
    // full multiplier of 1.5.
    for (int i = 0; i < 10; ++i)
        Frame({0, 0.3f}, false, true);
    EXPECT_TRUE(player.sprint->Active());
    EXPECT_FLOAT_EQ(player.move->SpeedMultiplier(), 1.5f);
    // The sprint is still being requested here, so it is the stopped character that ends it, not a
    // call to DisableSprint.
    for (int i = 0; i < 3; ++i)
        Frame({0, 0}, false, true);
    EXPECT_FALSE(player.sprint->Active());
}

TEST_F(MovementComponentsTest, TheAnimatorEasesSpeedAndThePoseFollowsIt) {
    MovementAnimator* animation = player.player->GetComponent<MovementAnimator>();
    CharacterPose* pose = player.player->GetComponent<CharacterPose>();
    ASSERT_NE(animation, nullptr);
    ASSERT_NE(pose, nullptr);
    EXPECT_NEAR(pose->LegSwing(), 0, 1e-3f);  // standing: legs together

    Frame({0, 1});
    Frame({0, 1});
    // After two frames the value is on its way from 0 to the walking value of 0.5, which shows
    // that it eases and does not jump.
    float easing = player.animator->GetFloat(MovementAnimator::Speed);
    EXPECT_GT(easing, 0);
    EXPECT_LT(easing, 0.5f);
    for (int i = 0; i < 20; ++i)
        Frame({0, 1});
    EXPECT_FLOAT_EQ(player.animator->GetFloat(MovementAnimator::Speed), 0.5f);  // a walk
    float widest = 0;
    // The legs swing back and forth and pass through zero, so one sample could miss the motion.
    // The widest absolute angle over 40 frames can't.
    for (int i = 0; i < 40; ++i) {
        Frame({0, 1});
        widest = std::max(widest, std::fabs(pose->LegSwing()));
    }
    EXPECT_GT(widest, 20);
    // A change below 0.01 does not restart the easing.
    animation->ChangeSpeed(0.505f);
    // 0.505 differs from the current target by 0.005, so the target stays at 0.5.
    EXPECT_FLOAT_EQ(animation->LastTargetSpeed(), 0.5f);

    adapter->TryJump();
    // 20 frames are about a third of a second, which leaves the character still in the air.
    for (int i = 0; i < 20; ++i)
        Frame({0, 0});
    EXPECT_FALSE(player.animator->GetBool(MovementAnimator::Grounded));
}

}  // namespace
}  // namespace vg
