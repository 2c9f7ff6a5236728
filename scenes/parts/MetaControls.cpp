/*
 * Builds the language buttons, the leaderboard window and its warning, then attaches the
 * components that run them. The two build functions fill a MetaControls with pointers, and
 * WireMetaControls reads them back. Both must have run before the wiring, which dereferences the
 * pointers without checking them.
 */
#include "scenes/parts/MetaControls.h"

#include <memory>
#include <utility>

#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Template.h"
#include "engine/services/Localization.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiBuilder.h"
#include "game/menu/LanguageSelectButton.h"
#include "game/menu/LeaderboardEntryView.h"
#include "game/menu/LeaderboardPresenter.h"
#include "game/menu/LeaderboardView.h"
#include "game/menu/LeaderboardWarning.h"
#include "scenes/parts/InterfaceLabels.h"

namespace vg::scenes {

// The wide button lines up with the pair above it: centres 80 and 218 with width 130 cover 15 to
// 145 and 153 to 283, and centre 149 with width 268 covers 15 to 283.
void BuildMetaButtons(MetaControls& meta, GameObject& root, InterfaceLabels& labels, float top) {
    meta.english =
        labels.Button_(root, "LanguageEnglish", "English", TopLeft, Vector2(80, top), Vector2(130, 50));
    meta.russian =
        labels.Button_(root, "LanguageRussian", "Russian", TopLeft, Vector2(218, top), Vector2(130, 50));
    meta.leaderboardOpen =
        labels.Button_(root, "Leaderboard", "Leaderboard", TopLeft, Vector2(149, top - 60), Vector2(268, 50));
}

void BuildMetaWindows(MetaControls& meta, GameObject& root, InterfaceLabels& labels) {
    meta.leaderboardWindow = labels.Panel(root, "LeaderboardWindow", Vector2(560, 480));
    labels.Phrase(*meta.leaderboardWindow, "Leaderboard", "Leaderboard", 34, TopCentre, Vector2(0, -40),
                  Vector2(400, 50));
    meta.leaderboardRows = &ui::CreateRect("Rows", *meta.leaderboardWindow)->gameObject();
    // Measured from the window's centre, the rows cover -130 to 150 in height. That leaves room
    // for the title above and for the player's own rank and score below, which cover -188 to -152.
    meta.leaderboardRows->GetComponent<RectTransform>()->Place(Centre, Vector2(0, 10), Vector2(500, 280));
    meta.playerRank =
        ValueLabel(*meta.leaderboardWindow, "PlayerRank", 24, Centre, Vector2(-120, -170), Vector2(220, 36));
    meta.playerScore =
        ValueLabel(*meta.leaderboardWindow, "PlayerScore", 24, Centre, Vector2(120, -170), Vector2(220, 36));
    meta.leaderboardClose = labels.Button_(*meta.leaderboardWindow, "Close", "Close", TopRight,
                                           Vector2(-70, -40), Vector2(110, 48));

    meta.warning = labels.Panel(root, "LeaderboardWarning", Vector2(600, 280));
    labels
        .Phrase(*meta.warning, "AuthorizeWarning", "Sign in to the score service to see the leaderboard", 26,
                Centre, Vector2(0, 50), Vector2(540, 110))
        ->SetWrap(true);
    meta.authorize = labels.Button_(*meta.warning, "Authorize", "Sign in", Centre, Vector2(-110, -80),
                                    Vector2(190, 60), AccentColor);
    // Both close buttons are named "CloseButton", after their shared phrase, so tell them apart by
    // their panel or by the pointers kept in meta.
    meta.warningClose =
        labels.Button_(*meta.warning, "Close", "Close", Centre, Vector2(110, -80), Vector2(190, 60));
    // Comes last because Lighten reaches only the texts that already exist.
    Lighten(*meta.leaderboardWindow);
    Lighten(*meta.warning);
}

void WireMetaControls(const MetaControls& meta, Canvas& canvas, Localization* localization) {
    if (localization) {
        meta.english->gameObject().AddComponent<LanguageSelectButton>()->Setup(Localization::English,
                                                                               *meta.english, *localization);
        meta.russian->gameObject().AddComponent<LanguageSelectButton>()->Setup(Localization::Russian,
                                                                               *meta.russian, *localization);
    } else {
        // With no localization there is nothing to switch, so the buttons are hidden rather than
        // left without an effect.
        meta.english->gameObject().SetActive(false);
        meta.russian->gameObject().SetActive(false);
    }
    auto* warning = meta.warning->AddComponent<LeaderboardWarning>();
    warning->Setup(*meta.warningClose, *meta.authorize);
    auto* view = meta.leaderboardWindow->AddComponent<LeaderboardView>();
    LeaderboardView::Parts rows;
    // The function builds a row in whichever scene it is handed. It captures nothing, so the
    // template does not depend on meta outliving this call.
    rows.entryTemplate = std::make_shared<const Template>("LeaderboardEntry", [](Scene& s) {
        GameObject* row = s.CreateGameObject("Entry");
        // The row begins as a plain scene object, so its layer and RectTransform are set by hand
        // before the texts go under it.
        row->SetLayer(ui::Layer);
        row->AddComponent<RectTransform>();
        Text* rank = ui::CreateText("Rank", *row, "", 22);
        Text* name = ui::CreateText("Name", *row, "", 22);
        Text* score = ui::CreateText("Score", *row, "", 22);
        row->AddComponent<LeaderboardEntryView>()->Setup(*rank, *name, *score);
        return row;
    });
    rows.container = &meta.leaderboardRows->transform();
    rows.playerRank = meta.playerRank;
    rows.playerScore = meta.playerScore;
    view->Setup(std::move(rows));
    // The presenter sits on the canvas object and not on the window it is given, so hiding the
    // window does not switch the presenter off with it. It takes the warning component by
    // reference, which is why that one is made first.
    canvas.gameObject().AddComponent<LeaderboardPresenter>()->Setup(
        *meta.leaderboardWindow, *warning, *meta.leaderboardOpen, *meta.leaderboardClose);
}

}  // namespace vg::scenes
