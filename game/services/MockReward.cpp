/*
 * Answers each ad request by running its callbacks before the call returns, so callers must be
 * ready for them inside their own request.
 */
#include "game/services/MockReward.h"

#include "engine/core/Log.h"

namespace vg {

void MockReward::ShowInterstitialAd(OpenCallback onOpenCallback, CloseInterstitialCallback onCloseCallback,
                                    ErrorCallback) {
    if (onOpenCallback)
        onOpenCallback();
    if (onCloseCallback)
        onCloseCallback(true);
    Log::Info("Interstitial shown");
}

void MockReward::ShowRewardAd(OpenCallback onOpenCallback, RewardCallback onRewardedCallback,
                              CloseRewardCallback onCloseCallback, ErrorCallback) {
    if (onOpenCallback)
        onOpenCallback();
    // The reward comes before the close callback, so code run on closing already finds it granted.
    if (onRewardedCallback)
        onRewardedCallback();
    if (onCloseCallback)
        onCloseCallback();
    Log::Info("Reward shown");
}

}  // namespace vg
