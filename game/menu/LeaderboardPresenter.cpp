/*
 * Ties the two buttons and the warning's signal to the visibility of the window and the warning. A
 * click on open either shows the warning or passes the request to the score service, and the
 * window root is switched on only from the authorised signal. The listeners live from OnEnable to
 * OnDisable, and Setup renews them when it swaps the parts.
 */
#include "game/menu/LeaderboardPresenter.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "game/menu/IScoreService.h"
#include "game/menu/LeaderboardSettings.h"
#include "game/menu/LeaderboardWarning.h"

namespace vg {

void LeaderboardPresenter::Setup(GameObject& leaderboardRoot, LeaderboardWarning& warning, Button& openButton,
                                 Button& closeButton) {
    // The old listeners must go before the references change: OnEnable skips a handle that is
    // still active, which would leave the former button wired.
    OnDisable();
    _leaderboardRoot = Ref<GameObject>(&leaderboardRoot);
    _warning = Ref<LeaderboardWarning>(&warning);
    _openButton = Ref<Button>(&openButton);
    _closeButton = Ref<Button>(&closeButton);
    leaderboardRoot.SetActive(false);
    warning.gameObject().SetActive(false);
    // On an inactive object the listeners wait for the regular OnEnable.
    if (IsActiveAndEnabled())
        OnEnable();
}

void LeaderboardPresenter::OnEnable() {
    if (Button* open = _openButton.Get(); open && !_openListener.Active())
        _openListener = open->OnClick().Listen([this] { OpenLeaderboard(); });
    if (Button* close = _closeButton.Get(); close && !_closeListener.Active())
        _closeListener = close->OnClick().Listen([this] { CloseLeaderBoard(); });
    if (LeaderboardWarning* warning = _warning.Get(); warning && !_authorizedListener.Active())
        _authorizedListener = warning->Authorized().Scoped([this] { OnAuthorized(); });
}

void LeaderboardPresenter::OnDisable() {
    _openListener.Reset();
    _closeListener.Reset();
    _authorizedListener.Reset();
}

void LeaderboardPresenter::OpenLeaderboard() {
    // A player who has not authorised at the score service is asked to first.
    IScoreService* service = LeaderboardSettings::Service();
    // The null test comes first, so with no service installed the click leads to the warning
    // instead of a call through null.
    if (!service || !service->Authorized()) {
        if (LeaderboardWarning* warning = _warning.Get())
            warning->gameObject().SetActive(true);
        return;
    }
    // Passes the fixed name and a count of 10; the local window is not touched on this path.
    service->OpenLeaderboard(LeaderboardSettings::LeaderboardName, LeaderboardSettings::TopCount);
}

void LeaderboardPresenter::CloseLeaderBoard() {
    if (GameObject* root = _leaderboardRoot.Get())
        root->SetActive(false);
}

void LeaderboardPresenter::OnAuthorized() {
    // The warning is hidden before the window appears, so the two do not overlap.
    if (LeaderboardWarning* warning = _warning.Get())
        warning->gameObject().SetActive(false);
    if (GameObject* root = _leaderboardRoot.Get())
        root->SetActive(true);
}

}  // namespace vg
