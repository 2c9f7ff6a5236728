// An ad provider that shows nothing and reports every ad as shown in full at once (for trying
// the game without ads).
#pragma once

#include "game/services/IAdvertisement.h"

namespace vg {

class MockReward final : public IAdvertisement {
public:
    void ShowInterstitialAd(OpenCallback onOpenCallback, CloseInterstitialCallback onCloseCallback,
                            ErrorCallback onErrorCallback) override;
    void ShowRewardAd(OpenCallback onOpenCallback, RewardCallback onRewardedCallback,
                      CloseRewardCallback onCloseCallback, ErrorCallback onErrorCallback) override;
};

}  // namespace vg
