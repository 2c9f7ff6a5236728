/*
 * Creates leaderboard rows on request and remembers them so that disabling the view can destroy
 * them. AddEntry needs the template and the container from Setup and throws without either. Rows
 * are added in call order, and the rank is shown as given, without sorting.
 */
#include "game/menu/LeaderboardView.h"

#include "engine/core/Errors.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Text.h"
#include "game/menu/LeaderboardEntryView.h"

namespace vg {

void LeaderboardView::Setup(Parts parts) {
    _entryTemplate = std::move(parts.entryTemplate);
    // The test avoids dereferencing a null container; the empty reference then makes AddEntry
    // throw.
    _container = Ref<GameObject>(parts.container ? &parts.container->gameObject() : nullptr);
    _playerRank = Ref<Text>(parts.playerRank);
    _playerScore = Ref<Text>(parts.playerScore);
    _playerRankTranslateKey = std::move(parts.playerRankTranslateKey);
    _playerScoreTranslateKey = std::move(parts.playerScoreTranslateKey);
}

LeaderboardEntryView* LeaderboardView::AddEntry(int rank, const std::string& name, int score) {
    GameObject* container = _container.Get();
    if (!_entryTemplate || !container)
        throw InvalidOperationException("Need initialize");
    GameObject* row = _entryTemplate->InstantiateLocal(scene(), &container->transform());
    auto* view = row->GetComponent<LeaderboardEntryView>();
    if (!view)
        throw InvalidOperationException("The entry template needs a LeaderboardEntryView");
    // A text the row lacks is skipped and the others are still filled.
    if (Text* text = view->RankText())
        text->SetText(std::to_string(rank));
    if (Text* text = view->NameText())
        text->SetText(name);
    if (Text* text = view->ScoreText())
        text->SetText(std::to_string(score));
    // Registered so that OnDisable can destroy the row; callers should not keep the returned
    // pointer beyond that.
    _views.emplace_back(view);
    return view;
}

void LeaderboardView::OnDisable() {
    for (const Ref<LeaderboardEntryView>& view : _views)
        if (LeaderboardEntryView* row = view.Get())
            scene().Destroy(&row->gameObject());
    _views.clear();
}

}  // namespace vg
