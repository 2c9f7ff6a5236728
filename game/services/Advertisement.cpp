/*
 * Wraps an ad provider so that the game stands still while an ad is open. Each request hands the
 * provider lambdas that run Opened or Resume first and then the caller's callback, if one is set,
 * so callers already see the new state. The lambdas capture this, so the object has to outlive the
 * ads it has requested.
 */
#include "game/services/Advertisement.h"

#include "engine/core/Errors.h"
#include "engine/time/Time.h"
#include "game/frame/audio/PauseAudio.h"

namespace vg {

Advertisement::Advertisement(std::unique_ptr<IAdvertisement> advertisement, Time& time)
    : _advertisement(std::move(advertisement)), _time(&time) {
    // Tests the member, since the parameter has been moved from and is empty by now.
    if (!_advertisement)
        throw ArgumentException("advertisement");
}

void Advertisement::Opened() {
    _active = true;
    _time->SetTimeScale(0);
    PauseAudio::Pause();
}

void Advertisement::Resume(bool unpauseSound) {
    // A rewarded ad both rewards and closes; only the first of the two resumes the game and sound.
    bool wasActive = _active;
    // Cleared before the caller's callback runs, so that callback can ask for another ad without
    // being refused.
    _active = false;
    _time->SetTimeScale(1);
    if (unpauseSound && wasActive)
        PauseAudio::Unpause();
}

void Advertisement::ShowInterstitialAd(IAdvertisement::OpenCallback onOpenCallback,
                                       IAdvertisement::CloseInterstitialCallback onCloseCallback,
                                       IAdvertisement::ErrorCallback onErrorCallback) {
    // A refused request calls none of its callbacks, so a caller must not count on hearing of a
    // close or an error.
    if (_active)
        return;
    _advertisement->ShowInterstitialAd(
        [this, onOpenCallback] {
            Opened();
            if (onOpenCallback)
                onOpenCallback();
        },
        [this, onCloseCallback](bool shown) {
            Resume(true);
            if (onCloseCallback)
                onCloseCallback(shown);
        },
        [this, onErrorCallback](const std::string& error) {
            Resume(false);
            if (onErrorCallback)
                onErrorCallback(error);
        });
}

void Advertisement::ShowRewardAd(IAdvertisement::OpenCallback onOpenCallback,
                                 IAdvertisement::RewardCallback onRewardedCallback,
                                 IAdvertisement::CloseRewardCallback onCloseCallback,
                                 IAdvertisement::ErrorCallback onErrorCallback) {
    if (_active)
        return;
    _advertisement->ShowRewardAd(
        [this, onOpenCallback] {
            Opened();
            if (onOpenCallback)
                onOpenCallback();
        },
        [this, onRewardedCallback] {
            Resume(true);
            if (onRewardedCallback)
                onRewardedCallback();
        },
        [this, onCloseCallback] {
            Resume(true);
            if (onCloseCallback)
                onCloseCallback();
        },
        [this, onErrorCallback](const std::string& error) {
            Resume(false);
            if (onErrorCallback)
                onErrorCallback(error);
        });
}

}  // namespace vg
