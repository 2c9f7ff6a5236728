/*
 * Starts the launch coroutine on waking, except for the first time in a run.
 */
#include "game/menu/MainMenuInterstitial.h"

#include "game/services/InterstitialLaunch.h"

namespace vg {

MainMenuInterstitial::MainMenuInterstitial(InterstitialLaunch* interstitialLaunch)
    : _interstitialLaunch(interstitialLaunch) {}

void MainMenuInterstitial::Awake() {
    if (!firstLaunch)
        if (InterstitialLaunch* launch = _interstitialLaunch.Get())
            StartCoroutine(launch->Execute());
    // Cleared even when nothing was launched, so the next Awake counts as a return.
    firstLaunch = false;
}

void MainMenuInterstitial::OnApplicationQuit() {
    firstLaunch = true;
}

}  // namespace vg
