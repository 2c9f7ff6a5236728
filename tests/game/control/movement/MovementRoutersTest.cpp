/*
 * Checks which calls the movement routers make, and in what order, without a scene or physics. A
 * fake input supplies the stick, buttons, look and zoom, and one recorder plays both the body and
 * the camera, so that a single list shows the order across the two. Update turns the input into
 * jump, sprint, look and zoom calls, and FixedUpdate walks the stick. The routers keep the stick
 * between these two, so a test calls Update first when it expects a walk.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/control/camera/ICameraMovement.h"
#include "game/control/movement/BedWarsMovementRouter.h"
#include "game/control/movement/IDisplacementObject.h"
#include "game/control/movement/MainMenuMovementRouterFactory.h"
#include "game/control/movement/ObbyMovementRouter.h"
#include "game/control/movement/OnlyUpMovementRouter.h"
#include "game/control/movement/SandboxMovementRouter.h"
#include "tests/support/FakeInput.h"

namespace vg {
namespace {

// Records the calls in order, e.g. "move 0 1 auto", "jump", "sprint 0 1", "rotate 3 4", "distance 0.5".
struct Recorder : IDisplacementObject, ICameraMovement {
    std::vector<std::string> calls;
    bool firstPerson = false;
    // std::to_string writes six decimals, so 0.5 arrives as "0.500000" and is cut to "0.5", while
    // 3 becomes "3." and then "3". The decimal point stops the trimming, so the zeros of a number
    // such as 10 survive.
    static std::string F(float v) {
        std::string s = std::to_string(v);
        s.erase(s.find_last_not_of('0') + 1);
        if (s.back() == '.')
            s.pop_back();
        return s;
    }
    bool TryMove(float h, float v, bool autoRotate) override {
        calls.push_back("move " + F(h) + " " + F(v) + (autoRotate ? " auto" : ""));
        return true;
    }
    bool TryEnableSprint(float h, float v) override {
        calls.push_back("sprint " + F(h) + " " + F(v));
        return true;
    }
    bool TryJump() override {
        calls.push_back("jump");
        return true;
    }
    void DisableSprint() override { calls.push_back("nosprint"); }
    Camera* CameraMain() const override { return nullptr; }
    bool FirstPersonPerspective() const override { return firstPerson; }
    void ChangeRotation(float vertical, float horizontal) override {
        calls.push_back("rotate " + F(vertical) + " " + F(horizontal));
    }
    void ChangeDistance(float step) override { calls.push_back("distance " + F(step)); }
    // These three record nothing, so the expected lists below don't cover them.
    void ChangeHorizontalOffset(float) override {}
    void ChangeFieldOfView(int) override {}
    void ResetOffset() override {}
};

using Calls = std::vector<std::string>;

TEST(MovementRoutersTest, FrameReadsJumpSprintLookAndZoomInOrderAndTheStepWalksTheLastStick) {
    test::FakeInput input;
    Recorder r;
    ObbyMovementRouter router(input, r, r);
    input.stick = {0, 1};
    input.jump = true;
    input.sprint = true;
    input.look = {3, 4};
    input.lookEngaged = true;
    input.distance = 0.5f;
    router.Update(0.016f);
    // No move appears in the list, because Update only stores the stick for the physics steps.
    EXPECT_EQ(r.calls, (Calls{"jump", "sprint 0 1", "rotate 3 4", "distance 0.5"}));

    r.calls.clear();
    input.stick = {1, 0};  // not read until the next frame
    router.FixedUpdate();
    router.FixedUpdate();
    // Both steps repeat the stick (0, 1) from the last Update, even though the input has changed
    // since.
    EXPECT_EQ(r.calls, (Calls{"move 0 1", "move 0 1"}));
}

TEST(MovementRoutersTest, LookActsWhenEngagedOrInFirstPersonAndZeroLookStillSmooths) {
    struct Case {
        bool engaged, firstPerson;
        const char* rotate;
    };
    // Either condition alone lets the look through. With neither, the router still sends a
    // rotation of zero, which keeps the camera's smoothing going.
    for (Case c : {Case{false, false, "rotate 0 0"}, Case{true, false, "rotate 3 4"},
                   Case{false, true, "rotate 3 4"}}) {
        test::FakeInput input;
        Recorder r;
        r.firstPerson = c.firstPerson;
        input.look = {3, 4};
        input.lookEngaged = c.engaged;
        SandboxMovementRouter router(input, r, r);
        router.Update(0.016f);
        // A frame without sprint or zoom input still sends "nosprint" and "distance 0".
        EXPECT_EQ(r.calls, (Calls{"nosprint", c.rotate, "distance 0"}));
    }
}

TEST(MovementRoutersTest, BedWarsTurnsTheBodyInFirstPersonAndWalksStillWhenSwitchedOff) {
    test::FakeInput input;
    Recorder r;
    BedWarsMovementRouter router(input, r, r, /*mobileInput=*/false);
    r.firstPerson = true;
    input.look = {3, 4};
    router.Update(0.016f);
    router.FixedUpdate();
    // Without the flag, first person alone does not let the look through.
    EXPECT_EQ(r.calls, (Calls{"nosprint", "rotate 0 0", "distance 0", "move 0 0 auto"}));

    r.calls.clear();
    input.stick = {0, 1};
    input.jump = true;
    router.SetActive(false);
    router.Update(0.016f);
    router.FixedUpdate();
    // When switched off, Update and FixedUpdate each send a zero walk. The pressed jump and the
    // pushed stick are both ignored, so the character is brought to a stop.
    EXPECT_EQ(r.calls, (Calls{"move 0 0 auto", "move 0 0 auto"}));

    // A second router over the same input and recorder, this time with the flag set, so first
    // person is enough for the look to pass.
    BedWarsMovementRouter keyboard(input, r, r, /*mobileInput=*/true);
    r.calls.clear();
    // Released first, because this router is active and would otherwise record the jump.
    input.jump = false;
    keyboard.Update(0.016f);
    EXPECT_EQ(r.calls, (Calls{"nosprint", "rotate 3 4", "distance 0"}));
}

TEST(MovementRoutersTest, FactoriesBuildRoutersOverTheirInput) {
    test::FakeInput input;
    Recorder r;
    ObbyMovementRouterFactory obby(input);
    OnlyUpMovementRouterFactory onlyUp(input);
    SandboxMovementRouterFactory sandbox(input);
    MainMenuMovementRouterFactory menu(input);
    // The factories are used through their common base, with the recorder passed as both body and
    // camera.
    for (MovementRouterFactory* factory :
         std::vector<MovementRouterFactory*>{&obby, &onlyUp, &sandbox, &menu}) {
        auto router = factory->Create(r, r);
        // Comparing addresses shows that the router works on the very input object given to its
        // factory, not on a copy.
        EXPECT_EQ(&router->Input(), &input);
    }
    // The created router lives until the end of the full expression, so the raw pointer is still
    // valid for the cast.
    EXPECT_NE(dynamic_cast<OnlyUpMovementRouter*>(onlyUp.Create(r, r).get()), nullptr);
    EXPECT_NE(dynamic_cast<SandboxMovementRouter*>(sandbox.Create(r, r).get()), nullptr);
}

}  // namespace
}  // namespace vg
