// Opens and closes the leaderboard window; the window shows only after the player has authorised.
#pragma once

#include "engine/core/Subscription.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"

namespace vg {

class Button;
class LeaderboardWarning;

class LeaderboardPresenter final : public Behaviour {
public:
    // The window and the warning start hidden.
    void Setup(GameObject& leaderboardRoot, LeaderboardWarning& warning, Button& openButton,
               Button& closeButton);

    void OnEnable() override;
    void OnDisable() override;

private:
    void OpenLeaderboard();
    void CloseLeaderBoard();
    void OnAuthorized();

    Ref<GameObject> _leaderboardRoot;
    Ref<LeaderboardWarning> _warning;
    Ref<Button> _openButton;
    Ref<Button> _closeButton;
    Subscription _openListener, _closeListener, _authorizedListener;
};

}  // namespace vg
