/*
 * Runs the engine for set numbers of frames with hand-picked frame lengths and checks how time
 * reaches scripts, physics and the clocks. One test counts fixed steps on both a component and a
 * registered frame system, which must agree. The other compares the scaled clock with the unscaled
 * one around a time scale of zero.
 */
#include <gtest/gtest.h>

#include "engine/Engine.h"
#include "engine/core/Errors.h"

namespace vg {
namespace {

struct StepCounter : Behaviour {
    int fixed = 0;
    void FixedUpdate() override { ++fixed; }
};

struct PhaseProbe : IFrameSystem {
    int physicsSteps = 0;
    void PhysicsStep(float) override { ++physicsSteps; }
};

TEST(FrameLoopTest, FixedStepsPerFrameFollowTheAccumulator) {
    struct Case {
        float delta;
        float scale;
        int framesRun;
        int expectedSteps;
    };
    const Case cases[] = {
        {1.0f / 60.0f, 1, 60, 50},                    // 1 s of frames -> 50 steps of 0.02 s
        {0.05f, 1, 1, 2},                             // 0.05 s: two steps, 0.01 carried over
        {0.01f, 1, 1, 0},                             // too short for a step
        {0.1f, 0, 10, 0},                             // time scale 0: no steps at all
        {0.1f, 0.5f, 1, 2},        {5.0f, 1, 1, 16},  // a hitch is capped at a third of a second
    };
    for (const Case& c : cases) {
        // A new engine per case keeps leftover time apart: the 0.01 s left by the second case plus
        // the third's 0.01 s would make a step.
        Engine engine;
        PhaseProbe probe;
        engine.AddSystem(&probe);
        auto* counter = engine.GetScene().CreateGameObject("c")->AddComponent<StepCounter>();
        engine.GetTime().SetTimeScale(c.scale);
        engine.RunFrames(c.framesRun, c.delta);
        EXPECT_EQ(counter->fixed, c.expectedSteps) << "delta " << c.delta << " scale " << c.scale;
        EXPECT_EQ(probe.physicsSteps, c.expectedSteps);
    }
}

TEST(FrameLoopTest, TimeScaleZeroFreezesTheScaledClockButNotTheUnscaledOne) {
    Engine engine;
    engine.RunFrames(10, 0.1f);
    EXPECT_NEAR(engine.GetTime().Now(), 1.0f, 1e-4f);
    engine.GetTime().SetTimeScale(0);
    // Another 10 x 0.1 s reaches only the unscaled clock, taking it from 1 to 2.
    engine.RunFrames(10, 0.1f);
    EXPECT_NEAR(engine.GetTime().Now(), 1.0f, 1e-4f);
    EXPECT_EQ(engine.GetTime().DeltaTime(), 0.0f);
    EXPECT_NEAR(engine.GetTime().UnscaledNow(), 2.0f, 1e-4f);
    EXPECT_THROW(engine.GetTime().SetTimeScale(-1), ArgumentOutOfRangeException);
}

}  // namespace
}  // namespace vg
