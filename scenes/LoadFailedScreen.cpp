/*
 * Lays a plain error page into the scene: a dark red background filling the canvas, with the
 * title, the error text and, if there is a way back, a menu button as its children. The background
 * and both texts ignore raycasts, which leaves the button as the one part made here that takes
 * clicks.
 */
#include "scenes/LoadFailedScreen.h"

#include <string>

#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiBuilder.h"
#include "game/frame/audio/ButtonClickSound.h"

namespace vg::scenes {

void BuildLoadFailedScreen(Scene& scene, const SceneLoadFailure& failure, std::function<void()> backToMenu) {
    Canvas* canvas = ui::CreateCanvas(scene, "LoadFailed");
    GameObject& root = canvas->gameObject();
    Image* back = ui::CreateImage("Background", root, Color::FromRgb(60, 24, 24));
    back->GetRectTransform()->Stretch();
    back->SetRaycastTarget(false);

    Text* title =
        ui::CreateText("Title", back->gameObject(), "'" + failure.scene + "' could not be loaded", 48);
    title->GetRectTransform()->Stretch(40, 560, 40, 60);
    title->SetAlignment(TextAnchor::MiddleCenter);
    title->SetColor(Color::White());
    title->SetRaycastTarget(false);

    Text* message = ui::CreateText("Error", back->gameObject(), failure.error, 24);
    message->GetRectTransform()->Stretch(80, 200, 80, 180);
    message->SetAlignment(TextAnchor::UpperLeft);
    // Errors can carry a file path and an entry, so long lines wrap.
    message->SetWrap(true);
    message->SetColor(Color::FromRgb(255, 220, 200));
    message->SetRaycastTarget(false);

    // Tested before the move below; an empty function would otherwise be called on a click.
    if (backToMenu) {
        Button* menu = ui::CreateButton("MenuButton", back->gameObject(), "Main menu");
        menu->gameObject().GetComponent<RectTransform>()->Place({0.5f, 0}, {0, 110}, {320, 72});
        menu->OnClick().AddListener(std::move(backToMenu));
        menu->gameObject().AddComponent<ButtonClickSound>(menu);
    }
}

}  // namespace vg::scenes
