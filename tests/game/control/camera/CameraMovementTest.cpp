/*
 * Drives the camera rig through zoom, look, field of view and following, and checks that its
 * sensitivity is saved and restored. Setup hands the rig its camera, the transform to follow and a
 * starting sensitivity, and Initialize then supplies the view states, so the tests call them in
 * that order. Requests go straight to the rig, and engine frames are run where a result develops
 * over time. The fixture serves the behaviour tests with settings kept in memory, while the
 * sensitivity tests build their own sessions over a database file or over a store with unusable
 * values.
 */
#include "game/control/camera/CameraMovement.h"

#include <gtest/gtest.h>

#include <limits>

#include "backends/sqlite/SettingsStoreSqlite.h"
#include "engine/Engine.h"
#include "engine/core/Errors.h"
#include "engine/core/Log.h"
#include "engine/core/Mathf.h"
#include "engine/render/Camera.h"
#include "engine/scene/Scene.h"
#include "engine/services/SettingsStoreMemory.h"
#include "tests/support/Sessions.h"
#include "tests/support/TempDir.h"

namespace vg {
namespace {

using StatePtr = CameraMovement::StatePtr;

// Each call makes a new state, so a zoom in one test can't leak into another through a shared
// object.
StatePtr First() {
    return std::make_shared<CameraDefinitionState>(CameraDefinitionState::FirstPerson());
}
StatePtr Third() {
    return std::make_shared<CameraDefinitionState>(CameraDefinitionState::ThirdPerson());
}

// Answers `value` for every float it is asked for, as a file edited by hand could.
class StoreWithAnyFloat : public SettingsStoreMemory {
public:
    explicit StoreWithAnyFloat(float value) : _value(value) {}
    // Key and default are both ignored, so the caller can't fall back on its own default and has
    // to judge the value itself.
    float GetFloat(const std::string&, float) const override { return _value; }

private:
    float _value;
};

class CameraMovementTest : public ::testing::Test {
protected:
    // Builds the chain pivot, rotator, camera, with the rig on the pivot. The followed player
    // stays outside that chain. Initialize is left to the tests, because they choose different
    // states and some pass missing ones.
    CameraMovementTest() {
        Scene& scene = engine.GetScene();
        target = scene.CreateGameObject("Player");
        GameObject* pivot = scene.CreateGameObject("Pivot");
        GameObject* rotator = scene.CreateGameObject("Rotator");
        rotator->transform().SetParent(&pivot->transform(), false);
        GameObject* cameraObject = scene.CreateGameObject("Camera");
        cameraObject->transform().SetParent(&rotator->transform(), false);
        camera = cameraObject->AddComponent<Camera>();
        rig = pivot->AddComponent<CameraMovement>();
        rig->Setup(*camera, target->transform(), 1);
    }

    // Members are destroyed in reverse order, so the session goes before the engine and the store
    // it was built over.
    SettingsStoreMemory store;
    Engine engine;
    GameSession session{engine, test::SessionOver(store)};
    GameObject* target = nullptr;
    Camera* camera = nullptr;
    CameraMovement* rig = nullptr;
};

TEST_F(CameraMovementTest, ZoomStepsCrossTheBarrierBothWaysAndKeepEachViewsLimits) {
    auto third = Third();
    // The third argument is the state to start in. Other tests pass null there and also start in
    // third person.
    rig->Initialize(First(), third, third);
    ASSERT_FALSE(rig->FirstPersonPerspective());
    EXPECT_FLOAT_EQ(rig->CurrentState().DistanceToTarget(), 7);

    rig->ChangeDistance(0.5f);  // the far limit holds
    EXPECT_FLOAT_EQ(rig->CurrentState().DistanceToTarget(), 7);
    // Ten steps of 0.5 bring the distance from 7 down to 2, the near limit, which still belongs to
    // third person.
    for (int i = 0; i < 10; ++i)
        rig->ChangeDistance(-0.5f);
    EXPECT_FALSE(rig->FirstPersonPerspective());
    EXPECT_FLOAT_EQ(rig->CurrentState().DistanceToTarget(), 2);
    rig->ChangeDistance(-0.5f);  // 1.5 lies in the barrier band: first person at 0
    EXPECT_TRUE(rig->FirstPersonPerspective());
    EXPECT_FLOAT_EQ(rig->CurrentState().DistanceToTarget(), 0);
    // Zooming in further from first person changes nothing: the distance stays at 0 and does not
    // go negative.
    rig->ChangeDistance(-0.5f);
    EXPECT_TRUE(rig->FirstPersonPerspective());
    EXPECT_FLOAT_EQ(rig->CurrentState().DistanceToTarget(), 0);
    rig->ChangeDistance(0.5f);  // 0.5 snaps out to 2
    EXPECT_FALSE(rig->FirstPersonPerspective());
    EXPECT_FLOAT_EQ(rig->CurrentState().DistanceToTarget(), 2);
}

TEST_F(CameraMovementTest, LookTurnsByHalfTheSensitivityAndPitchStaysInTheViewsRange) {
    rig->Initialize(First(), Third(), nullptr);
    engine.RunFrame();
    rig->ChangeRotation(10, 0);
    // An input of 10 at sensitivity 1 turns the yaw by 10 * 1 / 2 = 5.
    EXPECT_FLOAT_EQ(rig->TargetRotation().y, 5);

    struct Case {
        float zoom;
        float min, max;
    };
    // Zoom 0 stays in third person, with pitch from -70 to 80. Zoom -7 goes from 7 to 0, which is
    // first person, with pitch from -85 to 85.
    for (Case c : {Case{0, -70, 80}, Case{-7, -85, 85}}) {
        rig->ChangeDistance(c.zoom);
        // An input of 1000 is far beyond either range, so the result is the limit itself. Positive
        // vertical input lowers the pitch, which is why it meets the minimum.
        rig->ChangeRotation(0, 1000);
        EXPECT_FLOAT_EQ(rig->TargetRotation().x, c.min);
        rig->ChangeRotation(0, -1000);
        EXPECT_FLOAT_EQ(rig->TargetRotation().x, c.max);
    }
    // Yaw keeps accumulating without wrapping.
    for (int i = 0; i < 100; ++i)
        rig->ChangeRotation(10, 0);
    // The yaw was 5 and gains 100 turns of 5, which makes 505 and not 145.
    EXPECT_FLOAT_EQ(rig->TargetRotation().y, 505);
}

TEST_F(CameraMovementTest, MissingStatesAndBadValuesAreRefusedByName) {
    try {
        rig->Initialize(nullptr, Third(), nullptr);
        // Reached only when nothing was thrown. Without it a silently accepted null would pass the
        // test.
        ADD_FAILURE();
    } catch (const NullReferenceException& e) {
        EXPECT_STREQ(e.what(), "firstPersonCameraDefinitionState");
    }
    try {
        rig->Initialize(First(), nullptr, nullptr);
        ADD_FAILURE();
    } catch (const NullReferenceException& e) {
        EXPECT_STREQ(e.what(), "thirdPersonCameraDefinitionState");
    }
    // The two refused attempts must leave the rig able to take a valid pair of states.
    rig->Initialize(First(), Third(), nullptr);
    EXPECT_THROW(rig->ReplaceFirstPersonState(nullptr), NullReferenceException);
    // NaN is listed because it compares false with everything, so a plain test for values below
    // zero would let it through.
    for (float bad : {-1.0f, -Mathf::Epsilon, std::numeric_limits<float>::quiet_NaN(), Mathf::Infinity,
                      -Mathf::Infinity}) {
        try {
            rig->ChangeSensitivity(bad);
            ADD_FAILURE() << bad;
        } catch (const ArgumentOutOfRangeException& e) {
            EXPECT_EQ(e.ParamName(), "value");
        }
        // A refused value must leave the sensitivity from Setup untouched.
        EXPECT_FLOAT_EQ(rig->Sensitivity(), 1) << bad;
    }
    try {
        rig->ChangeFieldOfView(0);
        ADD_FAILURE();
    } catch (const ArgumentOutOfRangeException& e) {
        EXPECT_EQ(e.ParamName(), "fieldOfView");
    }
}

TEST_F(CameraMovementTest, FieldOfViewEasesOverAShortTransitionAndARepeatDoesNotRestartIt) {
    rig->Initialize(First(), Third(), nullptr);
    engine.RunFrame();
    rig->ChangeFieldOfView(70);
    engine.RunFrames(3);  // 0.05 s into 0.15 s
    float midway = camera->FieldOfView();
    EXPECT_GT(midway, 60);
    EXPECT_LT(midway, 70);
    // Asks for the target that is already under way. The 20 frames that follow last about 0.33 s,
    // more than the 0.15 s a transition takes.
    rig->ChangeFieldOfView(70);
    engine.RunFrames(20);
    EXPECT_FLOAT_EQ(camera->FieldOfView(), 70);

    // A new request finishes the running one at its target first.
    rig->ChangeFieldOfView(60);
    engine.RunFrame();
    float early = camera->FieldOfView();
    // If the way down had already ended, the check for exactly 60 below would hold without the new
    // request doing anything.
    ASSERT_GT(early, 60);  // still on its way down from 70
    rig->ChangeFieldOfView(90);
    // No frame runs between the request and this check, so the jump to 60 must happen inside the
    // call.
    EXPECT_FLOAT_EQ(camera->FieldOfView(), 60);
    // The next transition eases from there.
    engine.RunFrame();
    EXPECT_GT(camera->FieldOfView(), 60);
    EXPECT_LT(camera->FieldOfView(), 90);
    engine.RunFrames(20);
    EXPECT_FLOAT_EQ(camera->FieldOfView(), 90);
}

TEST_F(CameraMovementTest, ThirdPersonPlacesTheCameraBehindThePivotAtItsDistance) {
    rig->Initialize(First(), Third(), nullptr);
    target->transform().SetPosition(Vector3(3, 1, 4));
    // Half a second of frames lets the rig catch up with the moved target before its position is
    // read.
    engine.RunFrames(30);
    Vector3 pivot = rig->transform().Position();
    EXPECT_NEAR(pivot.x, 3, 1e-4);
    // The pivot sits above the target by the offset of the third person state, not at the target's
    // own height.
    EXPECT_NEAR(pivot.y, 1 + Third()->TargetOffset().y, 1e-4);
    EXPECT_NEAR(pivot.z, 4, 1e-4);
    Vector3 toCamera = camera->transform().Position() - pivot;
    EXPECT_NEAR(toCamera.Magnitude(), 7, 1e-3);
    // With a length of 7, a z below -6.9 allows the arm to lean only about 10 degrees from the z
    // axis.
    EXPECT_LT(toCamera.z, -6.9f);  // looking along +z, the camera stands behind
}

// Both runs open the same file and call Setup with 1. The first changes the sensitivity to 2.5,
// and the second must read 2.5 after Initialize, so the saved value wins over the one from Setup.
TEST(CameraSensitivityTest, AChangedSensitivitySurvivesARestart) {
    test::TempDir dir;
    std::string path = dir / "settings.db";
    for (int run = 0; run < 2; ++run) {
        auto store = SettingsStoreSqlite::Open(path);
        {
            // The inner scope ends the session and the engine before the store they use is closed.
            Engine engine;
            GameSession session(engine, test::SessionOver(*store));
            GameObject* target = engine.GetScene().CreateGameObject("Player");
            GameObject* cameraObject = engine.GetScene().CreateGameObject("Camera");
            Camera* camera = cameraObject->AddComponent<Camera>();
            auto* rig = engine.GetScene().CreateGameObject("Pivot")->AddComponent<CameraMovement>();
            rig->Setup(*camera, target->transform(), 1);
            rig->Initialize(First(), Third(), nullptr);
            if (run == 0) {
                EXPECT_FLOAT_EQ(rig->Sensitivity(), 1);
                rig->ChangeSensitivity(2.5f);
            } else {
                EXPECT_FLOAT_EQ(rig->Sensitivity(), 2.5f);
            }
        }
    }
}

// Stores filled by hand or by an older build: what ChangeSensitivity refuses leaves the scene's value.
TEST(CameraSensitivityTest, AnUnusableSavedSensitivityLeavesTheScenesValue) {
    // Covers a negative number, NaN and both infinities, the same kinds of value that
    // ChangeSensitivity rejects.
    for (float saved : {-2.0f, std::numeric_limits<float>::quiet_NaN(), Mathf::Infinity, -Mathf::Infinity}) {
        StoreWithAnyFloat store(saved);
        {
            Engine engine;
            GameSession session(engine, test::SessionOver(store));
            GameObject* target = engine.GetScene().CreateGameObject("Player");
            Camera* camera = engine.GetScene().CreateGameObject("Camera")->AddComponent<Camera>();
            auto* rig = engine.GetScene().CreateGameObject("Pivot")->AddComponent<CameraMovement>();
            rig->Setup(*camera, target->transform(), 1.5f);
            // The capture has to exist before Initialize, which is where the saved value is read
            // and the error logged.
            LogCapture capture;
            // The error is expected here, so it is kept off the console, and echo is restored
            // right after the call.
            Log::SetEcho(false);
            rig->Initialize(First(), Third(), nullptr);
            Log::SetEcho(true);
            EXPECT_FLOAT_EQ(rig->Sensitivity(), 1.5f) << saved;
            EXPECT_TRUE(capture.Contains("SensitivitySaveKey", LogLevel::Error)) << saved;
        }
    }
}

}  // namespace
}  // namespace vg
