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
    if (Button* close = _closeButton.Get(); close && !_closeListener)
        _closeListener = close->OnClick().AddListener([this] { Close(); });
    if (Button* authorize = _authorizeButton.Get(); authorize && !_authorizeListener)
        _authorizeListener = authorize->OnClick().AddListener([this] { Authorize(); });
}

void LeaderboardWarning::OnDisable() {
    if (Button* close = _closeButton.Get(); close && _closeListener)
        close->OnClick().RemoveListener(_closeListener);
    if (Button* authorize = _authorizeButton.Get(); authorize && _authorizeListener)
        authorize->OnClick().RemoveListener(_authorizeListener);
    _closeListener = _authorizeListener = 0;
}

void LeaderboardWarning::Authorize() {
    if (IScoreService* service = LeaderboardSettings::Service())
        service->Authorize();
}

void LeaderboardWarning::Close() {
    gameObject().SetActive(false);
}

}  // namespace vg
