// The ad provider for a web games portal: the portal shows its own ads, so both requests do nothing.
#pragma once

#include "game/services/IAdvertisement.h"

namespace vg {

class PortalReward final : public IAdvertisement {
public:
    void ShowInterstitialAd(OpenCallback, CloseInterstitialCallback, ErrorCallback) override {}
    void ShowRewardAd(OpenCallback, RewardCallback, CloseRewardCallback, ErrorCallback) override {}
};

}  // namespace vg
