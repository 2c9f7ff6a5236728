/*
 * Builds the analytics targets and the advertisement, then lends them to the scene's components.
 * Setup keeps the parts and rejects unsuitable ad users, and Compose creates the objects, which
 * this root owns. They have to exist before the launch, the source and the users are initialized
 * with them.
 */
#include "game/services/IntegrationsRoot.h"

#include "engine/core/Errors.h"
#include "engine/scene/Component.h"
#include "engine/scene/Scene.h"
#include "game/services/Advertisement.h"
#include "game/services/IAdvertisementUser.h"
#include "game/services/InterstitialLaunch.h"
#include "game/services/MediationReward.h"
#include "game/services/analytics/CloudMetricaTarget.h"
#include "game/services/analytics/MetricaSource.h"
#include "game/services/analytics/MobileMetricaTarget.h"

namespace vg {

IntegrationsRoot::IntegrationsRoot() = default;
IntegrationsRoot::~IntegrationsRoot() = default;

void IntegrationsRoot::Setup(Parts parts) {
    _metricaSource = Ref<MetricaSource>(parts.metricaSource);
    _secondAnalytics = parts.secondAnalytics;
    _mobileAnalytics = parts.mobileAnalytics;
    _interstitialLaunch = Ref<InterstitialLaunch>(parts.interstitialLaunch);
    _needInterstitialOnStart = parts.needInterstitialOnStart;
    // Emptied so that a repeated Setup replaces the users instead of adding to them.
    _advertisementUsers.clear();
    for (Behaviour* user : parts.advertisementUsers) {
        if (!user)
            continue;
        // Null entries are skipped, but a component that is no IAdvertisementUser throws here,
        // before Compose could pass it over silently.
        if (!dynamic_cast<IAdvertisementUser*>(user))
            throw ArgumentException(
                "IntegrationsRoot: a part given to be told the advertisement shows no ads");
        _advertisementUsers.emplace_back(user);
    }
}

void IntegrationsRoot::Compose() {
    _metricaTargets.clear();
    if (_secondAnalytics)
        _metricaTargets.push_back(std::make_unique<CloudMetricaTarget>(*_secondAnalytics));
    if (_mobileAnalytics)
        _metricaTargets.push_back(std::make_unique<MobileMetricaTarget>(*_mobileAnalytics));
    _advertisement =
        std::make_unique<Advertisement>(std::make_unique<MediationReward>(scene()), *scene().Context().time);
    if (InterstitialLaunch* launch = _interstitialLaunch.Get()) {
        launch->Initialize(*_advertisement);
        // Runs on this root, after Initialize, so the routine's wait for the advertisement is
        // already met.
        if (_needInterstitialOnStart)
            StartCoroutine(launch->Execute());
    }
    if (MetricaSource* source = _metricaSource.Get()) {
        // Plain pointers into _metricaTargets, valid until this root is destroyed or composes
        // again.
        std::vector<IMetricaTarget*> targets;
        for (const auto& target : _metricaTargets)
            targets.push_back(target.get());
        source->Initialize(std::move(targets));
    }
    // A user whose Ref is empty by now casts to null and is skipped.
    for (const Ref<Behaviour>& user : _advertisementUsers)
        if (auto* shower = dynamic_cast<IAdvertisementUser*>(user.Get()))
            shower->Initialize(*_advertisement);
}

}  // namespace vg
