// A localized label on a panel that its scene hides before the first frame: the label follows the
// language while shown, and once its scene is gone a language switch no longer reaches it (the
// switch after leaving a scene with hidden panels used to call into freed labels).
#include <gtest/gtest.h>

#include "engine/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/services/Assets.h"
#include "engine/services/Localization.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiBuilder.h"
#include "game/menu/LocalizedText.h"

namespace vg {
namespace {

TEST(LocalizedTextTest, ALabelHiddenBeforeTheFirstFrameLeavesTheLanguageWithItsScene) {
    Engine engine;
    Localization localization(AssetPath("localization"));
    localization.SetLanguage(Localization::English);
    engine.Scenes().Register("Panels", [&](Scene& scene) {
        Canvas* canvas = ui::CreateCanvas(scene, "Canvas");
        GameObject* panel = &ui::CreateRect("Panel", canvas->gameObject())->gameObject();
        Text* label = ui::CreateText("Label", *panel, "Close");
        label->gameObject().AddComponent<LocalizedText>()->Setup(*label, "Close", localization);
        panel->SetActive(false);
    });
    engine.Scenes().Register("Empty", [](Scene&) {});
    engine.Scenes().LoadScene("Panels");
    engine.RunFrame();
    Transform* found = engine.GetScene().FindObjectOfType<Canvas>()->transform().Find("Panel");
    ASSERT_NE(found, nullptr);
    GameObject* panel = &found->gameObject();
    panel->SetActive(true);
    localization.SetLanguage(Localization::Russian);
    EXPECT_EQ(engine.GetScene().Find("Label")->GetComponent<Text>()->GetText(),
              localization.Translate("Close"));
    panel->SetActive(false);

    engine.Scenes().LoadScene("Empty");
    engine.RunFrame();
    localization.SetLanguage(Localization::English);
    // Built and left before its first frame: its hidden label was never woken.
    engine.Scenes().LoadScene("Panels");
    engine.Scenes().LoadScene("Empty");
    localization.SetLanguage(Localization::Russian);  // AddressSanitizer: no freed label is called
    EXPECT_EQ(localization.CurrentLanguage(), Localization::Russian);
}

}  // namespace
}  // namespace vg
