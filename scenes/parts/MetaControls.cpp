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

namespace vg::scenes {

void WireMetaControls(const MetaControls& meta, Canvas& canvas, Localization* localization) {
    if (localization) {
        meta.english->gameObject().AddComponent<LanguageSelectButton>()->Setup(Localization::English,
                                                                               *meta.english, *localization);
        meta.russian->gameObject().AddComponent<LanguageSelectButton>()->Setup(Localization::Russian,
                                                                               *meta.russian, *localization);
    } else {
        meta.english->gameObject().SetActive(false);
        meta.russian->gameObject().SetActive(false);
    }
    auto* warning = meta.warning->AddComponent<LeaderboardWarning>();
    warning->Setup(*meta.warningClose, *meta.authorize);
    auto* view = meta.leaderboardWindow->AddComponent<LeaderboardView>();
    LeaderboardView::Parts rows;
    rows.entryTemplate = std::make_shared<const Template>("LeaderboardEntry", [](Scene& s) {
        GameObject* row = s.CreateGameObject("Entry");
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
    canvas.gameObject().AddComponent<LeaderboardPresenter>()->Setup(
        *meta.leaderboardWindow, *warning, *meta.leaderboardOpen, *meta.leaderboardClose);
}

}  // namespace vg::scenes
