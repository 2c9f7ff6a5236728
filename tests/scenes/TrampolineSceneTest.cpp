// Trampolines on a course: how high they throw the player, and the panel beside them that sets
// their force in steps of 5.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/combat/life/CombatCharacter.h"
#include "game/courses/CourseLayout.h"
#include "game/courses/TrampolineSettingView.h"
#include "game/courses/TrampolineTrigger.h"
#include "scenes/CourseScenes.h"
#include "tests/support/CourseSession.h"

namespace vg {
namespace {

constexpr Vector2 StickCentre{190, 190};
constexpr float StickRadius = 115;
constexpr float Gravity = 9.81f;

class TrampolineSceneTest : public ::testing::Test {
protected:
    // A floor with one trampoline `padZ` cells ahead of the player's cell.
    void Build(int padZ, float force) {
        CourseLayout layout;
        layout.spawn = Vector3(0.5f, 1, 0.5f);
        layout.boxes.push_back({"grass", Vector3Int(-6, 0, -6), Vector3Int(6, 0, 12)});
        layout.trampolines.push_back({Vector3Int(0, 1, padZ), force});
        std::string name = "Bounce" + std::to_string(++_scenes);
        session.engine.Scenes().Register(name, [this, layout](Scene& scene) {
            scenes::BuildCourseScene(scene, session.services, layout, false);
        });
        session.engine.Scenes().LoadScene(name);
        session.engine.RunFrame();
        player = session.GetScene().FindObjectOfType<CombatCharacter>();
        trampoline = session.GetScene().FindObjectOfType<TrampolineTrigger>();
    }
    float Y() const { return player->Root()->transform().Position().y; }
    // The highest the body gets over the next seconds, above where it stood.
    float Rise(float restY, float seconds = 3) {
        float peak = restY;
        session.Until(
            [&] {
                peak = std::max(peak, Y());
                return false;
            },
            seconds);
        return peak - restY;
    }
    void HoldStick(float forward) {
        session.In().TouchBegan(0, StickCentre);
        session.engine.RunFrame();
        session.In().TouchMoved(0, StickCentre + Vector2(0, forward * StickRadius));
    }
    void ReleaseStick() { session.In().TouchEnded(0, StickCentre); }
    GameObject& Widget(const char* name) {
        GameObject* object = session.GetScene().Find(name);
        EXPECT_NE(object, nullptr) << name;
        return *object;
    }
    bool Shown(const char* name) {
        GameObject* object = session.GetScene().Find(name);
        return object && object->ActiveInHierarchy();
    }

    test::CourseSession session;
    CombatCharacter* player = nullptr;
    TrampolineTrigger* trampoline = nullptr;

private:
    int _scenes = 0;
};

TEST_F(TrampolineSceneTest, TheThrowRisesAsTheSquareOfTheForce) {
    for (float force : {0.0f, 5.0f, 10.0f, 15.0f, 20.0f}) {
        SCOPED_TRACE(force);
        Build(0, force);
        ASSERT_NE(player, nullptr);
        // Standing on the pad from the start: one throw, an impulse on a body of mass 1.
        float rest = scenes::PlayerHeight * 0.5f + 1;
        float expected = force * force / (2 * Gravity);
        EXPECT_NEAR(Rise(rest), expected, 0.05f + expected * 0.06f);
    }
}

TEST_F(TrampolineSceneTest, ThePanelBesideThePadStepsTheForceByFiveAndThePadThrowsWithIt) {
    // The pad two cells ahead: the player starts inside the area where its button shows.
    Build(2, 15);
    ASSERT_NE(trampoline, nullptr);
    session.Seconds(0.2f);
    ASSERT_TRUE(Shown("TrampolineButton"));
    EXPECT_FALSE(Shown("TrampolinePanel"));
    session.Tap(Widget("TrampolineButton"));
    ASSERT_TRUE(Shown("TrampolinePanel"));
    Text* label = Widget("Force").GetComponent<Text>();
    EXPECT_EQ(label->GetText(), "15");
    struct Step {
        const char* button;
        float force;
    };
    // Never below 0; no upper limit.
    for (Step step : {Step{"MinusButton", 10}, Step{"MinusButton", 5}, Step{"MinusButton", 0},
                      Step{"MinusButton", 0}, Step{"PlusButton", 5}, Step{"PlusButton", 10}}) {
        session.Tap(Widget(step.button));
        EXPECT_FLOAT_EQ(trampoline->CurrentJumpForce(), step.force) << step.button;
        EXPECT_EQ(label->GetText(), TrampolineSettingView::ForceText(step.force));
    }
    session.Tap(Widget("CloseButton"));
    EXPECT_FALSE(Shown("TrampolinePanel"));

    // Onto the pad: thrown as high as the new force throws.
    float rest = Y();
    HoldStick(1);
    ASSERT_GE(session.Until([&] { return Y() > rest + 0.5f; }, 2), 0);
    ReleaseStick();
    float rise = Rise(rest, 2);
    float expected = 10 * 10 / (2 * Gravity);
    EXPECT_NEAR(rise, expected, expected * 0.1f);
    session.Seconds(1);

    // Walking out of the area hides the button, not a panel left open.
    session.Tap(Widget("TrampolineButton"));
    ASSERT_TRUE(Shown("TrampolinePanel"));
    HoldStick(1);
    ASSERT_GE(session.Until([&] { return !Shown("TrampolineButton"); }, 3), 0);
    ReleaseStick();
    EXPECT_TRUE(Shown("TrampolinePanel"));
}

TEST_F(TrampolineSceneTest, OnTheOnlyUpClimbTheButtonShowsBesideTheFirstPad) {
    session.levelList.LoadScene("OnlyUp");
    ASSERT_GE(
        session.Until([&] { return session.GetScene().FindObjectOfType<TrampolineTrigger>() != nullptr; }, 5),
        0);
    session.engine.RunFrame();
    player = session.GetScene().FindObjectOfType<CombatCharacter>();
    ASSERT_NE(player, nullptr);
    EXPECT_FALSE(Shown("TrampolineButton"));
    // The first pad sits on the floor at (0, 4, 53); the player stands two cells to its side.
    Transform& body = player->Root()->transform();
    body.SetPosition(Vector3(2.5f, 4 + scenes::PlayerHeight * 0.5f, 53.5f));
    ASSERT_GE(session.Until([&] { return Shown("TrampolineButton"); }, 1), 0);
    session.Tap(Widget("TrampolineButton"));
    ASSERT_TRUE(Shown("TrampolinePanel"));
    EXPECT_EQ(Widget("Force").GetComponent<Text>()->GetText(), "15");
    session.Tap(Widget("CloseButton"));
    // Back along the floor, out of the pad's area.
    body.SetPosition(Vector3(0.5f, 4 + scenes::PlayerHeight * 0.5f, 47.5f));
    EXPECT_GE(session.Until([&] { return !Shown("TrampolineButton"); }, 1), 0);
}

}  // namespace
}  // namespace vg
