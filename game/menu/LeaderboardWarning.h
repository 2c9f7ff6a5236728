// The panel that asks the player to authorise at the score service before the leaderboard opens.
#pragma once

#include "engine/core/Signal.h"
#include "engine/core/Subscription.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"

namespace vg {

class Button;

class LeaderboardWarning final : public Behaviour {
public:
    void Setup(Button& closeButton, Button& authorizeButton);
    // Raised once the service has authorised the player; this build's service never does.
    Signal<>& Authorized() { return _authorized; }

    void OnEnable() override;
    void OnDisable() override;

private:
    void Authorize();
    void Close();

    Ref<Button> _closeButton;
    Ref<Button> _authorizeButton;
    Signal<> _authorized;
    Subscription _closeListener, _authorizeListener;
};

}  // namespace vg
