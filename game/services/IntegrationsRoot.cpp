#include "game/services/IntegrationsRoot.h"

#include "engine/scene/Scene.h"
#include "game/courses/ObjectTransitionView.h"
#include "game/courses/RespawnOnCheckPoints.h"
#include "game/services/Advertisement.h"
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
    _objectTransitionView = Ref<ObjectTransitionView>(parts.objectTransitionView);
    _respawn = Ref<RespawnOnCheckPoints>(parts.respawn);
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
        if (_needInterstitialOnStart)
            StartCoroutine(launch->Execute());
    }
    if (MetricaSource* source = _metricaSource.Get()) {
        std::vector<IMetricaTarget*> targets;
        for (const auto& target : _metricaTargets)
            targets.push_back(target.get());
        source->Initialize(std::move(targets));
    }
    if (ObjectTransitionView* view = _objectTransitionView.Get())
        view->Initialize(*_advertisement);
    if (RespawnOnCheckPoints* respawn = _respawn.Get())
        respawn->Initialize(*_advertisement);
}

}  // namespace vg
