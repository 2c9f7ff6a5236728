// The ad provider of this build: drives the ad network, turning its shown, completed and closed
// notifications into the callbacks of the request that asked for the ad.
#pragma once

#include <memory>

#include "engine/core/Subscription.h"
#include "game/services/IAdvertisement.h"

namespace vg {

class AdNetwork;
class Scene;

class MediationReward final : public IAdvertisement {
public:
    // Sets the network up for scene with its default builder.
    explicit MediationReward(Scene& scene);
    // Over a network set up by the caller (tests choose short countdowns).
    explicit MediationReward(std::unique_ptr<AdNetwork> manager);
    ~MediationReward() override;

    void ShowInterstitialAd(OpenCallback onOpenCallback, CloseInterstitialCallback onCloseCallback,
                            ErrorCallback onErrorCallback) override;
    void ShowRewardAd(OpenCallback onOpenCallback, RewardCallback onRewardedCallback,
                      CloseRewardCallback onCloseCallback, ErrorCallback onErrorCallback) override;

    AdNetwork& Manager() const { return *_manager; }

private:
    std::unique_ptr<AdNetwork> _manager;
    OpenCallback OnOpenInterstitialCallback;
    CloseInterstitialCallback OnCloseInterstitialCallback;
    OpenCallback OnOpenRewardCallback;
    RewardCallback OnRewardedAdCompletedCallback;
    CloseRewardCallback OnCloseRewardCallback;
    // Each ends when its notification comes, or when the next request of its kind replaces it (an
    // ad whose scene went away sends none).
    Subscription _interstitialShown, _interstitialClosed;
    Subscription _rewardedShown, _rewardedCompleted, _rewardedClosed;
};

}  // namespace vg
