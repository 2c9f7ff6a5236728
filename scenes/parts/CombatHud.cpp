/*
 * Builds the combat widgets on one canvas and attaches to them the views that drive them.
 * BuildCombatHud returns raw pointers to the pieces in a CombatHud, and ShowKillNotice later works
 * through the notices corner in that struct, so the HUD has to be built first. The images and
 * texts here turn their raycast target off, so the HUD does not take presses meant for what lies
 * under it.
 */
#include "scenes/parts/CombatHud.h"

#include <memory>

#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiBuilder.h"
#include "engine/ui/UiSprite.h"
#include "game/combat/views/ApplyDamageEffectView.h"
#include "game/combat/views/HealthView.h"
#include "game/combat/views/HitMarker.h"
#include "game/combat/views/KillBarView.h"
#include "game/combat/views/KillsCountView.h"
#include "game/frame/components/SlicedFilledImage.h"
#include "scenes/parts/TouchControls.h"

namespace vg::scenes {

namespace {

constexpr float NoticeHeight = 30;
constexpr float NoticeGap = 4;

// Made on the first call and held by the static, so later HUDs share one vignette.
const std::shared_ptr<UiSprite>& DamageTintSprite() {
    static const std::shared_ptr<UiSprite> vignette = MakeVignetteSprite(256, 0.45f);
    return vignette;
}

Text* Label(GameObject& parent, const char* name, const std::string& text, float size, Color color) {
    Text* label = ui::CreateText(name, parent, text, size);
    label->SetColor(color);
    label->SetRaycastTarget(false);
    return label;
}

}  // namespace

CombatHud BuildCombatHud(Scene& scene, bool touchColumn) {
    CombatHud hud;
    // Under the inventory, so the panel stays clear of the tint.
    Canvas* canvas = ui::CreateCanvas(scene, "CombatHud");
    canvas->SetSortingOrder(5);
    GameObject& root = canvas->gameObject();
    hud.canvas = &root;

    // The tint reddens the screen's edges: even near death the middle of the picture stays readable.
    Image* tint = ui::CreateImage("DamageTint", root, Color(0.75f, 0.02f, 0.02f, 0.0f));
    // Added before the bars so that they draw over it; the colour starts at alpha 0, so nothing
    // shows yet.
    tint->SetSprite(DamageTintSprite());
    tint->GetRectTransform()->Stretch();
    tint->SetRaycastTarget(false);

    // The player's bar, top left: a dark frame, a green fill cut from the right, the number on it.
    Image* back = ui::CreateImage("HealthBar", root, Color(0.05f, 0.05f, 0.07f, 0.7f));
    back->GetRectTransform()->Place(Vector2(0, 1), Vector2(16, -16), Vector2(240, 26));
    // With the pivot in the corner, the 16-unit margins are measured to the bar's own corner, not
    // its middle.
    back->GetRectTransform()->SetPivot(Vector2(0, 1));
    back->SetRaycastTarget(false);
    RectTransform* fillRect = ui::CreateRect("Fill", back->gameObject());
    // Leaves 3 units of the dark back as a frame: a 234 by 20 fill inside 240 by 26.
    fillRect->Stretch(3, 3, 3, 3);
    auto* fill = fillRect->gameObject().AddComponent<SlicedFilledImage>();
    fill->SetColor(Color::FromRgb(80, 205, 90));
    fill->SetRaycastTarget(false);
    Text* count = Label(back->gameObject(), "Count", "", 18, Color::White());
    count->GetRectTransform()->Stretch();
    count->SetAlignment(TextAnchor::MiddleCenter);
    hud.playerHealth = back->gameObject().AddComponent<HealthView>();
    hud.playerHealth->Setup(*fill, count);
    hud.damageTint = tint->gameObject().AddComponent<ApplyDamageEffectView>();
    // Takes the health view by reference, so that view has to be added first.
    hud.damageTint->Setup(*tint, *hud.playerHealth);

    // The hit marker: four short bars around the middle of the screen, clear of the aim point.
    RectTransform* marker = ui::CreateRect("HitMarker", root);
    marker->Place(Vector2(0.5f, 0.5f), Vector2(0, 0), Vector2(60, 60));
    for (Vector2 at : {Vector2(0, 19), Vector2(0, -19), Vector2(19, 0), Vector2(-19, 0)}) {
        Image* bar = ui::CreateImage("Bar", marker->gameObject(), Color(1, 1, 1, 0));
        // Bars above and below the centre (at.x is 0) stand upright, those at the sides lie flat.
        // The upper one is 16 tall around y = 19, so it runs from 11 to 27 and leaves 11 units
        // free next to the aim point.
        bar->GetRectTransform()->Place(Vector2(0.5f, 0.5f), at, at.x == 0 ? Vector2(4, 16) : Vector2(16, 4));
        bar->SetRaycastTarget(false);
    }
    hud.hitMarker = marker->gameObject().AddComponent<HitMarker>();
    hud.hitMarkerPicture = &marker->gameObject();

    // Kills, top right.
    Image* killsBack = ui::CreateImage("Kills", root, Color(0.05f, 0.05f, 0.07f, 0.6f));
    killsBack->GetRectTransform()->Place(Vector2(1, 1), Vector2(-16, -16), Vector2(130, 30));
    killsBack->GetRectTransform()->SetPivot(Vector2(1, 1));
    killsBack->SetRaycastTarget(false);
    Text* killsLabel = Label(killsBack->gameObject(), "Label", "Kills", 18, Color::FromRgb(230, 230, 230));
    killsLabel->GetRectTransform()->Stretch(10, 0, 50, 0);
    killsLabel->SetAlignment(TextAnchor::MiddleLeft);
    Text* killsCount = Label(killsBack->gameObject(), "Count", "0", 20, Color::FromRgb(250, 215, 90));
    killsCount->GetRectTransform()->Stretch(70, 0, 10, 0);
    killsCount->SetAlignment(TextAnchor::MiddleRight);
    hud.kills = killsBack->gameObject().AddComponent<KillsCountView>();
    hud.kills->Setup(*killsCount);

    RectTransform* notices = ui::CreateRect("KillNotices", root);
    // The counter ends 16 + 30 = 46 units below the top, so the list starts 6 units under it. A
    // touch column shifts the list further left by its reach.
    notices->Place(Vector2(1, 1), Vector2(touchColumn ? -16 - TouchColumnReach : -16, -52),
                   Vector2(300, 200));
    notices->SetPivot(Vector2(1, 1));
    hud.notices = &notices->gameObject();
    return hud;
}

void ShowKillNotice(CombatHud& hud, const std::string& whoWasKilled, const std::string& whoKilled) {
    // A default CombatHud has no notices corner; the kill then goes unshown.
    if (!hud.notices)
        return;
    // Older notices move down a row.
    Transform& list = hud.notices->transform();
    // Runs before the new panel exists, so only the older rows move, by 30 + 4 = 34 units. After
    // three quick kills the first sits at -68, the second at -34 and the newest at 0.
    for (int i = 0; i < list.ChildCount(); ++i)
        if (auto* rect = list.GetChild(i)->gameObject().GetComponent<RectTransform>()) {
            Vector2 at = rect->AnchoredPosition();
            rect->SetAnchoredPosition(Vector2(at.x, at.y - NoticeHeight - NoticeGap));
        }
    Image* panel = ui::CreateImage("KillNotice", *hud.notices, Color(0.05f, 0.05f, 0.07f, 0.7f));
    panel->GetRectTransform()->Place(Vector2(1, 1), Vector2(0, 0), Vector2(300, NoticeHeight));
    panel->GetRectTransform()->SetPivot(Vector2(1, 1));
    panel->SetRaycastTarget(false);
    Text* killer = Label(panel->gameObject(), "WhoKilled", "", 17, Color::FromRgb(120, 200, 255));
    // The 300-unit row is split into killer from 10 to 130, mark from 130 to 150 and victim from
    // 150 to 290.
    killer->GetRectTransform()->Stretch(10, 0, 170, 0);
    killer->SetAlignment(TextAnchor::MiddleLeft);
    Text* mark = Label(panel->gameObject(), "Mark", "x", 17, Color::FromRgb(230, 230, 230));
    mark->GetRectTransform()->Stretch(130, 0, 150, 0);
    mark->SetAlignment(TextAnchor::MiddleCenter);
    Text* killed = Label(panel->gameObject(), "WhoWasKilled", "", 17, Color::FromRgb(255, 120, 110));
    killed->GetRectTransform()->Stretch(150, 0, 10, 0);
    killed->SetAlignment(TextAnchor::MiddleRight);
    auto* group = panel->gameObject().AddComponent<CanvasGroup>();
    auto* bar = panel->gameObject().AddComponent<KillBarView>();
    bar->Setup(*killed, *killer, *group, KillNoticeSeconds);
    // Fills the two empty names. The victim comes first here and in Setup, although the killer
    // stands on the left of the row.
    bar->Render(whoWasKilled, whoKilled);
}

}  // namespace vg::scenes
