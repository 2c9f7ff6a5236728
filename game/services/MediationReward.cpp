#include "game/services/MediationReward.h"

#include <memory>

#include "engine/core/Errors.h"
#include "engine/services/AdNetwork.h"

namespace vg {

namespace {

// Subscribes a handler that runs once: it calls then unsubscribes itself.
void Once(Signal<>& signal, std::function<void()> then) {
    auto id = std::make_shared<int>(0);
    *id = signal.Subscribe([&signal, id, then = std::move(then)] {
        signal.Unsubscribe(*id);
        then();
    });
}

}  // namespace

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
    Once(_manager->InterstitialShown(), [this] {
        if (OnOpenInterstitialCallback)
            OnOpenInterstitialCallback();
    });
    Once(_manager->InterstitialClosed(), [this] {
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
    Once(_manager->RewardedShown(), [this] {
        if (OnOpenRewardCallback)
            OnOpenRewardCallback();
    });
    // A reward that never comes (the ad skipped) must not fire at a later ad's end.
    auto completed = std::make_shared<int>(0);
    Signal<>& completedSignal = _manager->RewardedCompleted();
    *completed = completedSignal.Subscribe([this, &completedSignal, completed] {
        completedSignal.Unsubscribe(*completed);
        if (OnRewardedAdCompletedCallback)
            OnRewardedAdCompletedCallback();
    });
    Once(_manager->RewardedClosed(), [&completedSignal, completed, this] {
        completedSignal.Unsubscribe(*completed);
        if (OnCloseRewardCallback)
            OnCloseRewardCallback();
    });
    _manager->ShowAd(AdType::Rewarded);
}

}  // namespace vg
