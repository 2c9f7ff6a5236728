/*
 * Draws the aiming mark from four bars and hands it to the player's cursor presenter.
 * PlaceCursorPresenter builds the mark itself, so a scene that calls it needs no separate
 * BuildCrosshair.
 */
#include "scenes/parts/Crosshair.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiBuilder.h"
#include "game/frame/components/EventSystemExtensions.h"
#include "game/services/CursorPresenter.h"
#include "scenes/parts/PlayerTemplate.h"

namespace vg::scenes {

Image* BuildCrosshair(Scene& scene) {
    Canvas* canvas = ui::CreateCanvas(scene, "Crosshair");
    // One below the combat HUD's 5 and well below the interface canvases' 10.
    canvas->SetSortingOrder(4);
    // The root image holds the cross; its children are the bars, dark edges behind white cores.
    Image* root = ui::CreateImage("Crosshair", canvas->gameObject(), Color(0, 0, 0, 0));
    root->GetRectTransform()->Place(Vector2(0.5f, 0.5f), Vector2(0, 0), Vector2(22, 22));
    root->SetRaycastTarget(false);
    // Edges come first so that the cores draw over them. A 22 by 4 edge under an 18 by 2 core
    // shows 2 dark units at each tip and 1 along each side.
    const Vector2 sizes[] = {{22, 4}, {4, 22}, {18, 2}, {2, 18}};
    const Color colors[] = {Color(0, 0, 0, 0.6f), Color(0, 0, 0, 0.6f), Color(1, 1, 1, 0.95f),
                            Color(1, 1, 1, 0.95f)};
    for (int i = 0; i < 4; ++i) {
        Image* bar = ui::CreateImage(i < 2 ? "Edge" : "Core", root->gameObject(), colors[i]);
        bar->GetRectTransform()->Place(Vector2(0.5f, 0.5f), Vector2(0, 0), sizes[i]);
        bar->SetRaycastTarget(false);
    }
    // Hides the mark but leaves its canvas active, so activating the returned image's object is
    // enough to show it.
    root->gameObject().SetActive(false);
    return root;
}

// Needs a player whose object is already built, as the presenter is added to it.
CursorPresenter* PlaceCursorPresenter(Scene& scene, const PlayerParts& player, CursorOptions options) {
    CursorPresenter::Parts cursor;
    cursor.cameraMovement = player.cameraMovement;
    cursor.shop = options.shop;
    cursor.inventory = options.inventory;
    cursor.crosshair = BuildCrosshair(scene);
    cursor.mouseOverUI = EventSystemExtensions::MouseOverUIQuery(scene.Context().eventSystem);
    cursor.panelOpen = std::move(options.panelOpen);
    cursor.onEscape = std::move(options.onEscape);
    auto* presenter = player.player->AddComponent<CursorPresenter>();
    presenter->Setup(std::move(cursor));
    return presenter;
}

}  // namespace vg::scenes
