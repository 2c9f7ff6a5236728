/*
 * Watches the level timer and, once the cooldown has passed, shows the view and starts its
 * countdown, whose end launches the interstitial and hides the view again.
 */
#include "game/sandbox/CoffeeBreak.h"

#include "game/services/InterstitialLaunch.h"
#include "game/services/LevelTimer.h"

namespace vg {

void CoffeeBreak::Setup(Parts parts) {
    _interstitialLaunch = Ref<InterstitialLaunch>(parts.interstitialLaunch);
    _timer = Ref<LevelTimer>(parts.timer);
    _minutesCooldown = parts.minutesCooldown;
    _coffeeBreakDelaySeconds = parts.coffeeBreakDelaySeconds;
    _viewRoot = Ref<GameObject>(parts.viewRoot);
    if (GameObject* root = _viewRoot.Get())
        root->SetActive(false);
    _view = std::make_unique<CoffeeBreakView>(*this, parts.count);
}

void CoffeeBreak::Update() {
    LevelTimer* timer = _timer.Get();
    if (!timer || !_view)
        return;
    int m = timer->Minutes();
    // With a cooldown of 15 and a last minute of 0, minute 14 returns and minute 15 starts a
    // break; the next comes at 30.
    if (m - _lastInterstitialMinute < _minutesCooldown)
        return;
    if (GameObject* root = _viewRoot.Get())
        root->SetActive(true);
    _view->StartCoffeeBreak(_coffeeBreakDelaySeconds, [this] { EndCoffeeBreak(); });
    // Recorded at the start of the countdown, otherwise the next Update would restart it.
    _lastInterstitialMinute = m;
}

void CoffeeBreak::EndCoffeeBreak() {
    if (InterstitialLaunch* launch = _interstitialLaunch.Get())
        StartCoroutine(launch->Execute());
    if (GameObject* root = _viewRoot.Get())
        root->SetActive(false);
}

}  // namespace vg
