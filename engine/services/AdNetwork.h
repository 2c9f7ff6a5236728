// The advertising network the game shows full-screen ads through. This build's network is local:
// the ad is an overlay in the window (or in game logic when headless) with a countdown and a close
// button. Like a real network it shows one ad at a time and sends its notifications on the main
// thread, at the start of a frame: shown, then completed (a rewarded ad watched to the end), then
// closed.
#pragma once

#include <functional>
#include <memory>

#include "engine/core/Signal.h"
#include "engine/scene/Object.h"
#include "engine/services/AdFrequencyCap.h"

namespace vg {

class Scene;
class AdOverlay;

enum class AdType { Interstitial, Rewarded };

struct AdNetworkSettings {
    // How long each kind of ad runs before it can be closed (interstitial) or earns its reward.
    float interstitialSeconds = 5;
    float rewardedSeconds = 10;
    // No interstitial fills within this many seconds of the last one shown (rewarded ads, which
    // the player asks for, are not capped).
    float interstitialCapSeconds = 60;
};

class AdNetwork {
public:
    // The network's default set-up for a scene: ads are shown over that scene.
    class Builder {
    public:
        explicit Builder(Scene& scene) : _scene(&scene) {}
        Builder& WithSettings(AdNetworkSettings settings);
        std::unique_ptr<AdNetwork> Build() const;

    private:
        Scene* _scene;
        AdNetworkSettings _settings;
    };

    AdNetwork(Scene& scene, AdNetworkSettings settings);
    ~AdNetwork();
    AdNetwork(const AdNetwork&) = delete;
    AdNetwork& operator=(const AdNetwork&) = delete;

    Signal<>& InterstitialShown() { return _interstitialShown; }
    Signal<>& InterstitialClosed() { return _interstitialClosed; }
    Signal<>& RewardedShown() { return _rewardedShown; }
    Signal<>& RewardedCompleted() { return _rewardedCompleted; }
    Signal<>& RewardedClosed() { return _rewardedClosed; }

    // Loads and shows an ad; the shown notification comes at the start of the next frame. Refused
    // requests answer false, as networks do.
    // A request while an ad is loading or open is refused, and so is an interstitial within the
    // frequency cap (no fill).
    bool ShowAd(AdType type);
    bool CanShow(AdType type) const;
    bool Busy() const { return _busy; }
    // The open ad's overlay, or null.
    AdOverlay* Overlay() const { return _overlay.Get(); }
    const AdNetworkSettings& Settings() const { return _settings; }

private:
    friend class AdOverlay;
    void Open(AdType type);
    // From the overlay: the countdown of a rewarded ad ran out, or the player closed the ad.
    void OverlayCompleted(AdType type);
    void OverlayClosed(AdType type);
    void OverlayLost();
    // Runs work on the main thread at the start of the next frame, unless this network is gone.
    void Post(std::function<void(AdNetwork&)> work);
    AdFrequencyCap& Cap() const;
    float Now() const;

    Scene* _scene;
    AdNetworkSettings _settings;
    Signal<> _interstitialShown, _interstitialClosed, _rewardedShown, _rewardedCompleted, _rewardedClosed;
    Ref<AdOverlay> _overlay;
    bool _busy = false;
    // Used when the scene has no engine-wide cap (a bare test scene).
    mutable AdFrequencyCap _ownCap;
    std::shared_ptr<AdNetwork*> _self = std::make_shared<AdNetwork*>(this);
};

}  // namespace vg
