// What a new player meets in the courses' first minutes: Esc (or the Pause button) pauses either
// course with a way back to the menu, the sensitivity slider shows the stored value after a restart,
// a trap's hurt shows the health bar, a jump from the very edge still goes, and the panels' words
// fit in Russian.
#include <gtest/gtest.h>

#include <string>

#include "engine/input/Input.h"
#include "engine/physics/Rigidbody.h"
#include "engine/time/Time.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Font.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/combat/life/CombatCharacter.h"
#include "game/combat/views/HealthView.h"
#include "game/control/camera/CameraMovement.h"
#include "game/control/movement/Jump.h"
#include "game/courses/CourseLayout.h"
#include "game/courses/PointsContainer.h"
#include "game/frame/settings/SaveFacade.h"
#include "game/frame/settings/SaveKeys.h"
#include "scenes/CourseScenes.h"
#include "scenes/parts/PlayerTemplate.h"
#include "tests/support/CourseFixture.h"
#include "tests/support/CourseSession.h"

namespace vg {
namespace {

// A course of the game loaded as the level list loads it, with keyboard and mouse or touch.
class CourseStart {
public:
    CourseStart(const char* course, ControlScheme controls) {
        session.services.controls = controls;
        session.In().SetMouseActsAsTouch(false);
        session.engine.Scenes().LoadScene(course);
        EXPECT_GE(session.Until(
                      [&] { return session.GetScene().FindObjectOfType<PointsContainer>() != nullptr; }, 5),
                  0);
        session.engine.RunFrames(2);
    }
    Scene& GetScene() { return session.GetScene(); }
    float TimeScale() { return session.engine.GetTime().TimeScale(); }
    void Press(KeyCode key) {
        session.In().SetKey(key, true);
        session.engine.RunFrame();
        session.In().SetKey(key, false);
        session.engine.RunFrame();
    }
    bool PanelShown() { return GetScene().Find("SettingsPanel") != nullptr; }

    test::CourseSession session;
};

TEST(CourseFirstMinutesTest, EscPausesEitherCourseAndTheObbysMenuButtonLeavesForTheHub) {
    for (const char* course : {"Obby", "OnlyUp"}) {
        CourseStart start(course, ControlScheme::KeyboardMouse);
        EXPECT_FALSE(start.PanelShown()) << course;
        start.Press(KeyCode::Escape);
        ASSERT_TRUE(start.PanelShown()) << course;
        EXPECT_FLOAT_EQ(start.TimeScale(), 0) << course;
        start.Press(KeyCode::Escape);
        EXPECT_FALSE(start.PanelShown()) << course;
        EXPECT_FLOAT_EQ(start.TimeScale(), 1) << course;
    }
    // On touch the Obby's Pause button opens the panel; Resume and Menu do what they say.
    CourseStart obby("Obby", ControlScheme::Touch);
    Scene& scene = obby.GetScene();
    ASSERT_NE(scene.Find("PauseButton"), nullptr);
    obby.session.Tap(*scene.Find("PauseButton"));
    ASSERT_TRUE(obby.PanelShown());
    EXPECT_FLOAT_EQ(obby.TimeScale(), 0);
    obby.session.Tap(scene.Find("SettingsPanel")->transform().Find("ResumeButton")->gameObject());
    EXPECT_FALSE(obby.PanelShown());
    EXPECT_FLOAT_EQ(obby.TimeScale(), 1);
    obby.session.Tap(*scene.Find("PauseButton"));
    obby.session.Tap(scene.Find("SettingsPanel")->transform().Find("MenuButton")->gameObject());
    EXPECT_FLOAT_EQ(obby.TimeScale(), 1);
    EXPECT_GE(
        obby.session.Until(
            [&] { return obby.session.engine.Scenes().ActiveSceneName() == LevelSceneNames{}.mainMenu; }, 5),
        0);
}

TEST(CourseFirstMinutesTest, AfterARestartTheSliderShowsTheStoredSensitivity) {
    for (const char* course : {"Obby", "OnlyUp"}) {
        CourseStart start(course, ControlScheme::Touch);
        SaveFacade::SetFloat(SaveKeys::SensitivitySaveKey, 2.5f);
        // The course again, as Play again or a new run loads it.
        start.session.engine.Scenes().LoadScene(course);
        start.session.Seconds(0.5f);
        Scene& scene = start.GetScene();
        ASSERT_FLOAT_EQ(scene.FindObjectOfType<CameraMovement>()->Sensitivity(), 2.5f) << course;
        start.session.Tap(*scene.Find(std::string(course) == "Obby" ? "PauseButton" : "SettingsButton"));
        ASSERT_TRUE(start.PanelShown()) << course;
        EXPECT_FLOAT_EQ(scene.Find("SensitivitySlider")->GetComponent<Slider>()->Value(), 2.5f) << course;
    }
}

TEST(CourseFirstMinutesTest, InRussianEveryWordOfThePausePanelsFitsItsPlace) {
    for (const char* course : {"Obby", "OnlyUp"}) {
        CourseStart start(course, ControlScheme::Touch);
        start.session.localization.SetLanguage(Localization::Russian);
        start.session.engine.RunFrames(2);
        Scene& scene = start.GetScene();
        start.session.Tap(*scene.Find(std::string(course) == "Obby" ? "PauseButton" : "SettingsButton"));
        GameObject* panel = scene.Find("SettingsPanel");
        ASSERT_NE(panel, nullptr);
        Font* font = start.session.engine.Context().eventSystem->DefaultFont();
        ASSERT_NE(font, nullptr);
        int labels = 0;
        for (Text* text : panel->GetComponentsInChildren<Text>()) {
            if (text->GetText().empty())
                continue;
            TextSettings settings;
            settings.fontSize = text->FontSize();
            float width = font->LineWidth(text->GetText(), settings);
            Rect place = text->GetComponent<RectTransform>()->ScreenRect();
            EXPECT_LE(width, place.Width() / text->gameObject().GetComponentInParent<Canvas>()->ScaleFactor())
                << course << ": " << text->GetText();
            ++labels;
        }
        EXPECT_GE(labels, 5) << course;
    }
}

TEST(CourseFirstMinutesTest, InRussianTheTouchButtonsSpeakRussian) {
    CourseStart start("Obby", ControlScheme::Touch);
    start.session.localization.SetLanguage(Localization::Russian);
    start.session.engine.RunFrames(2);
    Scene& scene = start.GetScene();
    EXPECT_EQ(scene.Find("Jump")->GetComponentInChildren<Text>()->GetText(), "Прыжок");
    EXPECT_EQ(scene.Find("Sprint")->GetComponentInChildren<Text>()->GetText(), "Бег");
}

class CourseMovesTest : public ::testing::Test, public test::CourseFixture {
protected:
    CourseMovesTest() : CourseFixture(ControlScheme::KeyboardMouse) {}
};

TEST_F(CourseMovesTest, AJumpFromTheVeryEdgeOfAPlatformStillGoes) {
    // A platform ending at x = 3; the body's centre 0.27 past the edge, 3 cm of its feet on it.
    CourseLayout layout;
    layout.spawn = Vector3(3 + scenes::PlayerWidth * 0.5f - 0.03f, 1, 0.5f);
    layout.boxes.push_back({"grass", Vector3Int(-5, 0, -3), Vector3Int(2, 0, 3)});
    Build(layout);
    Seconds(0.5f);
    ASSERT_GT(Position().y, 1.5f) << "still standing on the edge";
    In().SetKey(KeyCode::Space, true);
    engine.RunFrames(3);
    In().SetKey(KeyCode::Space, false);
    float top = Position().y;
    for (int frame = 0; frame < 30; ++frame) {
        engine.RunFrame();
        top = std::max(top, Position().y);
    }
    EXPECT_GT(top, 1 + scenes::PlayerHeight * 0.5f + 1) << "the jump went up";
}

TEST_F(CourseMovesTest, ATrapsHurtShowsTheHealthBarUntilTheRespawn) {
    CourseLayout layout = Floor();
    layout.traps.push_back({{Vector3Int(-1, 1, 3), Vector3Int(1, 1, 4)}, 10, 0.5f});
    Build(layout);
    Seconds(0.5f);
    auto* bar = engine.GetScene().FindObjectOfType<HealthView>(true);
    ASSERT_NE(bar, nullptr);
    EXPECT_FALSE(bar->gameObject().ActiveInHierarchy()) << "hidden at full health";
    In().SetKey(KeyCode::W, true);
    for (int frame = 0; frame < 120 && player.combat->CurrentHealth() == player.combat->MaxHealth(); ++frame)
        engine.RunFrame();
    In().SetKey(KeyCode::W, false);
    ASSERT_LT(player.combat->CurrentHealth(), player.combat->MaxHealth()) << "the trap hurt";
    engine.RunFrame();
    EXPECT_TRUE(bar->gameObject().ActiveInHierarchy());
    EXPECT_LT(bar->ProgressImageFill(), 1);
    Text* count = bar->gameObject().GetComponentInChildren<Text>();
    ASSERT_NE(count, nullptr);
    EXPECT_EQ(count->GetText(), std::to_string(player.combat->CurrentHealth()));
}

}  // namespace
}  // namespace vg

namespace vg {
namespace {

class CourseLookTest : public ::testing::Test, public test::CourseFixture {
protected:
    CourseLookTest() : CourseFixture(ControlScheme::Touch) {}
};

// At the start of each course the camera shows the way ahead over the player's head: a point on the
// floor a jump ahead is drawn above the top of the head, not hidden behind the body.
TEST_F(CourseLookTest, TheLandingAJumpAheadShowsAboveThePlayersHead) {
    Build(Floor());
    Seconds(1);
    Vector3 feet = Position() - Vector3(0, scenes::PlayerHeight * 0.5f, 0);
    Vector3 ahead = feet + CameraFlatForward() * 7;  // the far side of a running jump
    Vector3 head = feet + Vector3(0, scenes::PlayerHeight, 0);
    Vector3 landing = player.camera->WorldToScreenPoint(ahead);
    Vector3 top = player.camera->WorldToScreenPoint(head);
    ASSERT_GT(landing.z, 0);
    EXPECT_GT(landing.y, top.y) << "screen y counts from the bottom";
}

// The figures of the course read over dark blocks: light, with an outline.
TEST_F(CourseLookTest, TheClockAndTheCounterAreOutlined) {
    Build(Floor());
    for (const char* name : {"Timer", "PointsCount"}) {
        Text* text = engine.GetScene().Find(name)->GetComponent<Text>();
        EXPECT_GT(text->OutlineWidth(), 0) << name;
        EXPECT_EQ(text->GetColor(), Color::White()) << name;
    }
}

}  // namespace
}  // namespace vg
