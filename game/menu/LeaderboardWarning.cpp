/*
 * Wires the panel's two buttons while it is enabled: one hides the panel, the other asks the
 * installed service to authorise the player. Setup drops the old handlers before it swaps the
 * buttons, and listens again only if the panel is active.
 */
#include "game/menu/LeaderboardWarning.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "game/menu/IScoreService.h"
#include "game/menu/LeaderboardSettings.h"

namespace vg {

void LeaderboardWarning::Setup(Button& closeButton, Button& authorizeButton) {
    OnDisable();
    _closeButton = Ref<Button>(&closeButton);
    _authorizeButton = Ref<Button>(&authorizeButton);
    if (IsActiveAndEnabled())
        OnEnable();
}

void LeaderboardWarning::OnEnable() {
    if (Button* close = _closeButton.Get(); close && !_closeListener.Active())
        _closeListener = close->OnClick().Listen([this] { Close(); });
    if (Button* authorize = _authorizeButton.Get(); authorize && !_authorizeListener.Active())
        _authorizeListener = authorize->OnClick().Listen([this] { Authorize(); });
}

void LeaderboardWarning::OnDisable() {
    _closeListener.Reset();
    _authorizeListener.Reset();
}

void LeaderboardWarning::Authorize() {
    // Without a service the click has no effect; the panel is not hidden here in either case.
    if (IScoreService* service = LeaderboardSettings::Service())
        service->Authorize();
}

void LeaderboardWarning::Close() {
    // Hidden rather than destroyed, so LeaderboardPresenter can show it again.
    gameObject().SetActive(false);
}

}  // namespace vg
