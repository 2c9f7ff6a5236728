// The scene's one way to show ads: refuses a request while an ad is open, and pauses the game
// (time scale 0) and its sound for as long as the ad is open.
#pragma once

#include <memory>

#include "game/services/IAdvertisement.h"

namespace vg {

class Time;

class Advertisement {
public:
    // Owns the provider; borrows the engine's time.
    Advertisement(std::unique_ptr<IAdvertisement> advertisement, Time& time);

    void ShowInterstitialAd(IAdvertisement::OpenCallback onOpenCallback = {},
                            IAdvertisement::CloseInterstitialCallback onCloseCallback = {},
                            IAdvertisement::ErrorCallback onErrorCallback = {});
    void ShowRewardAd(IAdvertisement::OpenCallback onOpenCallback = {},
                      IAdvertisement::RewardCallback onRewardedCallback = {},
                      IAdvertisement::CloseRewardCallback onCloseCallback = {},
                      IAdvertisement::ErrorCallback onErrorCallback = {});
    bool Active() const { return _active; }

private:
    void Opened();
    void Resume(bool unpauseSound);

    std::unique_ptr<IAdvertisement> _advertisement;
    Time* _time;
    bool _active = false;
};

}  // namespace vg
