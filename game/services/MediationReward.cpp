#include "game/services/MediationReward.h"

#include <memory>

#include "engine/core/Errors.h"
#include "engine/services/AdNetwork.h"

namespace vg {

MediationReward::MediationReward(Scene& scene) : MediationReward(AdNetwork::Builder(scene).Build()) {}

MediationReward::MediationReward(std::unique_ptr<AdNetwork> manager) : _manager(std::move(manager)) {
    if (!_manager)
        throw ArgumentException("manager");
}

MediationReward::~MediationReward() = default;

void MediationReward::ShowInterstitialAd(OpenCallback onOpenCallback,
                                         CloseInterstitialCallback onCloseCallback, ErrorCallback) {
    // The network shows one ad at a time and caps how often an interstitial fills; a refused request
    // is a failure to show, which is not listened to, and must not take over the callbacks of the
    // ad that is showing nor wait for a later one.
    if (!_manager->CanShow(AdType::Interstitial))
        return;
    OnOpenInterstitialCallback = std::move(onOpenCallback);
    OnCloseInterstitialCallback = std::move(onCloseCallback);
    _interstitialShown = _manager->InterstitialShown().Scoped([this] {
        _interstitialShown.Reset();
        if (OnOpenInterstitialCallback)
            OnOpenInterstitialCallback();
    });
    _interstitialClosed = _manager->InterstitialClosed().Scoped([this] {
        _interstitialClosed.Reset();
        if (OnCloseInterstitialCallback)
            OnCloseInterstitialCallback(true);
    });
    _manager->ShowAd(AdType::Interstitial);
}

void MediationReward::ShowRewardAd(OpenCallback onOpenCallback, RewardCallback onRewardedCallback,
                                   CloseRewardCallback onCloseCallback, ErrorCallback) {
    if (!_manager->CanShow(AdType::Rewarded))
        return;
    OnOpenRewardCallback = std::move(onOpenCallback);
    OnRewardedAdCompletedCallback = std::move(onRewardedCallback);
    OnCloseRewardCallback = std::move(onCloseCallback);
    _rewardedShown = _manager->RewardedShown().Scoped([this] {
        _rewardedShown.Reset();
        if (OnOpenRewardCallback)
            OnOpenRewardCallback();
    });
    _rewardedCompleted = _manager->RewardedCompleted().Scoped([this] {
        _rewardedCompleted.Reset();
        if (OnRewardedAdCompletedCallback)
            OnRewardedAdCompletedCallback();
    });
    // A reward that never comes (the ad skipped) must not fire at a later ad's end.
    _rewardedClosed = _manager->RewardedClosed().Scoped([this] {
        _rewardedClosed.Reset();
        _rewardedCompleted.Reset();
        if (OnCloseRewardCallback)
            OnCloseRewardCallback();
    });
    _manager->ShowAd(AdType::Rewarded);
}

}  // namespace vg
