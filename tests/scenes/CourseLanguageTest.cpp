// The language buttons of the course interface switch every label at once.
#include <gtest/gtest.h>

#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/courses/PointsContainer.h"
#include "game/menu/LocalizedText.h"
#include "tests/support/CourseSession.h"

namespace vg {
namespace {

// Loads a course by scene name, taps its Russian button and compares every label with a second
// Localization that is set to Russian on its own and never given to the scene. The label pointers
// are collected once, hidden labels included, and read before and after the tap, so the switch has
// to work on the existing objects.
class CourseLanguageTest : public ::testing::TestWithParam<const char*> {};

TEST_P(CourseLanguageTest, TheRussianButtonSwitchesEveryLabelInTheSameFrame) {
    test::CourseSession session;
    session.levelList.LoadScene(GetParam());
    ASSERT_GE(
        session.Until([&] { return session.GetScene().FindObjectOfType<PointsContainer>() != nullptr; }, 5),
        0);
    session.engine.RunFrame();
    Scene& scene = session.GetScene();
    std::vector<LocalizedText*> labels = scene.FindObjectsOfType<LocalizedText>(true);
    ASSERT_GE(labels.size(), 12u);
    Localization russian(AssetPath("localization"));
    russian.SetLanguage(Localization::Russian);
    auto text = [](LocalizedText* label) { return label->GetComponent<Text>()->GetText(); };
    // Counts the labels whose Russian text differs from what is on screen. Without it the checks
    // after the tap could pass with no switch at all, if both languages gave the same strings.
    int differ = 0;
    for (LocalizedText* label : labels) {
        EXPECT_EQ(text(label), session.localization.Translate(label->Phrase())) << label->Phrase();
        differ += russian.Translate(label->Phrase()) != text(label);
    }
    EXPECT_GE(differ, 10);

    auto* englishButton = scene.Find("LanguageEnglishButton")->GetComponent<Button>();
    auto* russianButton = scene.Find("LanguageRussianButton")->GetComponent<Button>();
    EXPECT_FALSE(englishButton->IsInteractable());
    EXPECT_TRUE(russianButton->IsInteractable());
    // One tap; the labels are in Russian when the frame of the release ends.
    Vector2 at = russianButton->GetComponent<RectTransform>()->ScreenRect().Center();
    // Press and release get a frame each, and the labels are read right after the second one, so a
    // label that changes a frame late fails.
    session.In().TouchBegan(4, at);
    session.engine.RunFrame();
    session.In().TouchEnded(4, at);
    session.engine.RunFrame();
    EXPECT_EQ(session.localization.CurrentLanguage(), Localization::Russian);
    for (LocalizedText* label : labels)
        EXPECT_EQ(text(label), russian.Translate(label->Phrase())) << label->Phrase();
    // The buttons' own state is read one frame later than the labels.
    session.engine.RunFrame();
    EXPECT_TRUE(englishButton->IsInteractable());
    EXPECT_FALSE(russianButton->IsInteractable());
    // Labels of panels shown later are in the new language too.
    session.Tap(*scene.Find("LeaderboardButton"));
    GameObject* warning = scene.Find("LeaderboardWarning");
    ASSERT_NE(warning, nullptr);
    EXPECT_EQ(warning->GetComponentInChildren<LocalizedText>()->GetComponent<Text>()->GetText(),
              russian.Translate("AuthorizeWarning"));
}

INSTANTIATE_TEST_SUITE_P(Courses, CourseLanguageTest, ::testing::Values("Obby", "OnlyUp"));

}  // namespace
}  // namespace vg
