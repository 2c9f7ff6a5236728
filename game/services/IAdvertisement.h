// An ad provider: shows an interstitial or a rewarded ad and reports back through callbacks.
// Any callback may be empty; a provider calls only those that are set.
#pragma once

#include <functional>
#include <string>

namespace vg {

class IAdvertisement {
public:
    using OpenCallback = std::function<void()>;
    using CloseInterstitialCallback = std::function<void(bool)>;
    using ErrorCallback = std::function<void(const std::string&)>;
    using RewardCallback = std::function<void()>;
    using CloseRewardCallback = std::function<void()>;

    virtual ~IAdvertisement() = default;
    virtual void ShowInterstitialAd(OpenCallback onOpenCallback, CloseInterstitialCallback onCloseCallback,
                                    ErrorCallback onErrorCallback) = 0;
    virtual void ShowRewardAd(OpenCallback onOpenCallback, RewardCallback onRewardedCallback,
                              CloseRewardCallback onCloseCallback, ErrorCallback onErrorCallback) = 0;
};

}  // namespace vg
