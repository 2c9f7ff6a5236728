/*
 * Runs one ad at a time: ShowAd claims the busy flag and posts Open, which creates the overlay and
 * raises the shown signal. The overlay reports back through the Overlay methods, which post the
 * completed and closed signals. Without a main-thread queue in the scene's context, posted work
 * runs at once, inside the caller.
 */
#include "engine/services/AdNetwork.h"

#include <cmath>

#include "engine/core/Errors.h"
#include "engine/scene/Scene.h"
#include "engine/services/AdOverlay.h"
#include "engine/services/MainThreadQueue.h"
#include "engine/time/Time.h"

namespace vg {

namespace {
float CheckedSeconds(float seconds, const char* name) {
    // NaN needs the isfinite test, as it would pass a plain comparison with zero.
    if (!std::isfinite(seconds) || seconds < 0)
        throw ArgumentOutOfRangeException(name);
    return seconds;
}
}  // namespace

AdNetwork::Builder& AdNetwork::Builder::WithSettings(AdNetworkSettings settings) {
    _settings = settings;
    return *this;
}

std::unique_ptr<AdNetwork> AdNetwork::Builder::Build() const {
    return std::make_unique<AdNetwork>(*_scene, _settings);
}

AdNetwork::AdNetwork(Scene& scene, AdNetworkSettings settings) : _scene(&scene), _settings(settings) {
    CheckedSeconds(settings.interstitialSeconds, "interstitialSeconds");
    CheckedSeconds(settings.rewardedSeconds, "rewardedSeconds");
    CheckedSeconds(settings.interstitialCapSeconds, "interstitialCapSeconds");
}

// Clearing *_self turns work still queued into a no-op. The overlay is unlinked before it is
// destroyed, so its OnDestroy doesn't call back into this object.
AdNetwork::~AdNetwork() {
    *_self = nullptr;
    if (AdOverlay* overlay = _overlay.Get()) {
        overlay->_network = nullptr;
        if (!_scene->Inert())
            _scene->Destroy(&overlay->gameObject());
    }
}

void AdNetwork::Post(std::function<void(AdNetwork&)> work) {
    std::weak_ptr<AdNetwork*> self = _self;
    auto run = [self, work = std::move(work)] {
        if (auto alive = self.lock(); alive && *alive)
            work(**alive);
    };
    if (MainThreadQueue* queue = _scene->Context().mainThread)
        queue->Post(std::move(run));
    else
        run();
}

AdFrequencyCap& AdNetwork::Cap() const {
    AdFrequencyCap* shared = _scene->Context().adFrequencyCap;
    return shared ? *shared : _ownCap;
}

float AdNetwork::Now() const {
    const Time* time = _scene->Context().time;
    return time ? time->UnscaledNow() : 0.0f;
}

bool AdNetwork::CanShow(AdType type) const {
    if (_busy)
        return false;
    // With a cap of 60 and the last interstitial shown at 100, a request at 159 is refused and one
    // at 160 is accepted.
    return type == AdType::Rewarded || Cap().CanFill(Now(), _settings.interstitialCapSeconds);
}

bool AdNetwork::ShowAd(AdType type) {
    if (!CanShow(type))
        return false;
    // Set before posting, so a second request is refused even while the overlay doesn't exist yet.
    _busy = true;
    Post([type](AdNetwork& network) { network.Open(type); });
    return true;
}

void AdNetwork::Open(AdType type) {
    float seconds = type == AdType::Rewarded ? _settings.rewardedSeconds : _settings.interstitialSeconds;
    // The cap counts from the moment the ad opens, not from the request.
    if (type == AdType::Interstitial)
        Cap().Shown(Now());
    _overlay = AdOverlay::Create(*_scene, *this, type, seconds);
    (type == AdType::Rewarded ? _rewardedShown : _interstitialShown).Invoke();
}

void AdNetwork::OverlayCompleted(AdType type) {
    if (type == AdType::Rewarded)
        Post([](AdNetwork& network) { network._rewardedCompleted.Invoke(); });
}

void AdNetwork::OverlayClosed(AdType type) {
    _overlay = nullptr;
    Post([type](AdNetwork& network) {
        // Cleared before the signal, so a closed handler can ask for the next ad; until this runs,
        // requests are still refused.
        network._busy = false;
        (type == AdType::Rewarded ? network._rewardedClosed : network._interstitialClosed).Invoke();
    });
}

void AdNetwork::OverlayLost() {
    // The scene under the ad went away: nobody is left to tell.
    _overlay = nullptr;
    // Cleared directly, because no closed notification will be posted to do it.
    _busy = false;
}

}  // namespace vg
