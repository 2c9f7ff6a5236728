/*
 * Runs tweens, a burst of particles and an animator's state changes on a real Engine, advancing
 * frames by hand and then reading the results back. Each test builds its own Engine, so its scene,
 * time scale and active tweens start fresh. Where a frame length is passed, the expected values
 * follow from frames times length.
 */
#include <gtest/gtest.h>

#include "engine/Engine.h"
#include "engine/anim/Animator.h"
#include "engine/anim/ParticleSystem.h"
#include "engine/anim/Tween.h"

namespace vg {
namespace {

TEST(TweenTest, YoyoLoopGoesThereAndBackForever) {
    Engine engine;
    GameObject* go = engine.GetScene().CreateGameObject("mover");
    engine.Tweens().MovePosition(go->transform(), {10, 0, 0}, 1.0f)->SetLoops(-1, LoopType::Yoyo);
    // At an even pace 0.5 s of the 1 s leg is 5 units, and one frame is 0.2 units, so the
    // tolerance of 0.25 allows being one frame off.
    engine.RunFrames(25, 0.02f);  // 0.5 s
    EXPECT_NEAR(go->transform().Position().x, 5.0f, 0.25f);
    engine.RunFrames(25, 0.02f);  // at the end point
    EXPECT_NEAR(go->transform().Position().x, 10.0f, 0.25f);
    engine.RunFrames(50, 0.02f);  // back at the start
    EXPECT_NEAR(go->transform().Position().x, 0.0f, 0.25f);
    // These 1000 frames are 20 s, or ten more round trips; a loop count of -1 must still leave the
    // tween active.
    engine.RunFrames(1000, 0.02f);
    EXPECT_EQ(engine.Tweens().ActiveCount(), 1u);
}

TEST(TweenTest, TweenEndsWithItsTargetAndHoldsAtTimeScaleZero) {
    Engine engine;
    GameObject* go = engine.GetScene().CreateGameObject("mover");
    engine.Tweens().MovePosition(go->transform(), {0, 4, 0}, 1.0f);
    engine.GetTime().SetTimeScale(0);
    engine.RunFrames(10);
    EXPECT_EQ(go->transform().Position().y, 0.0f);
    engine.GetTime().SetTimeScale(1);
    // The tween has not advanced when its target is destroyed, so an empty list two frames later
    // points to the lost target and not to a finished move.
    engine.GetScene().Destroy(go);
    engine.RunFrames(2);
    EXPECT_EQ(engine.Tweens().ActiveCount(), 0u);
}

TEST(ParticleSystemTest, BurstStopsPlayingWhenEveryParticleHasDied) {
    Engine engine;
    auto* ps = engine.GetScene().CreateGameObject("fx")->AddComponent<ParticleSystem>();
    ps->GetSettings().lifetime = 0.5f;
    // Without jitter all 12 particles share one 0.5 s life: after 20 frames (0.4 s) the system
    // still plays, after 30 (0.6 s) it must have stopped.
    ps->GetSettings().lifetimeJitter = 0.0f;
    ps->Play();
    EXPECT_EQ(ps->Particles().size(), 12u);
    engine.RunFrames(20, 0.02f);
    EXPECT_TRUE(ps->IsPlaying());
    engine.RunFrames(10, 0.02f);
    EXPECT_FALSE(ps->IsPlaying());
}

TEST(AnimatorTest, TransitionsFollowParametersAndConsumeTriggers) {
    Engine engine;
    auto* a = engine.GetScene().CreateGameObject("model")->AddComponent<Animator>();
    int base = a->AddLayer("Base", "Idle");
    a->AddTransition(base, {"Idle", "Walk", [](Animator& an) { return an.GetFloat("Speed") > 0.1f; }, ""});
    a->AddTransition(base, {"Walk", "Idle", [](Animator& an) { return an.GetFloat("Speed") <= 0.1f; }, ""});
    // An empty source state matches whichever state is current, here Walk, and a null condition
    // leaves the trigger alone to decide.
    a->AddTransition(base, {"", "Hit", nullptr, "Hit"});
    a->SetFloat("Speed", 1);
    engine.RunFrame();
    EXPECT_EQ(a->CurrentState(), "Walk");
    a->SetTrigger("Hit");
    engine.RunFrame();
    EXPECT_EQ(a->CurrentState(), "Hit");
    EXPECT_FALSE(a->IsTriggerSet("Hit"));
}

}  // namespace
}  // namespace vg
