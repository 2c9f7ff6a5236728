/*
 * Waits until Initialize has supplied the advertisement, then asks it once for an interstitial.
 */
#include "game/services/InterstitialLaunch.h"

#include "game/services/Advertisement.h"

namespace vg {

Routine InterstitialLaunch::Execute() {
    co_await WaitUntil{[this] { return _advertisement != nullptr; }};
    _advertisement->ShowInterstitialAd();
    co_await NextFrame{};
}

}  // namespace vg
