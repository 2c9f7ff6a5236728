// Connects a scene to the outside services: builds its analytics targets and its advertisement
// object, starts an interstitial at scene start where the scene asks for one, and hands the
// advertisement to the scene's components that show ads.
#pragma once

#include <memory>
#include <vector>

#include "engine/scene/Object.h"
#include "game/frame/composition/CompositeRoot.h"

namespace vg {

class Advertisement;
class IAdvertisement;
class IMetricaTarget;
class InterstitialLaunch;
class Behaviour;
class MetricaSource;
class MobileAnalyticsService;
class SecondAnalyticsService;

class IntegrationsRoot final : public CompositeRoot {
public:
    // Scene data; every part is optional.
    struct Parts {
        MetricaSource* metricaSource = nullptr;
        // The two analytics services of the run, borrowed; a missing one gets no target.
        SecondAnalyticsService* secondAnalytics = nullptr;
        MobileAnalyticsService* mobileAnalytics = nullptr;
        InterstitialLaunch* interstitialLaunch = nullptr;
        bool needInterstitialOnStart = false;
        // Components that show ads (each an IAdvertisementUser), told the advertisement on Compose.
        std::vector<Behaviour*> advertisementUsers;
    };
    void Setup(Parts parts);

    // The targets in order (the second service, then the mobile one), then the advertisement over
    // the mediation network, the start interstitial, the analytics source, and the ad's users.
    void Compose() override;
    Advertisement* GetAdvertisement() const { return _advertisement.get(); }
    const std::vector<std::unique_ptr<IMetricaTarget>>& MetricaTargets() const { return _metricaTargets; }

    IntegrationsRoot();
    ~IntegrationsRoot() override;

private:
    Ref<MetricaSource> _metricaSource;
    SecondAnalyticsService* _secondAnalytics = nullptr;
    MobileAnalyticsService* _mobileAnalytics = nullptr;
    Ref<InterstitialLaunch> _interstitialLaunch;
    bool _needInterstitialOnStart = false;
    std::vector<Ref<Behaviour>> _advertisementUsers;
    std::unique_ptr<Advertisement> _advertisement;
    std::vector<std::unique_ptr<IMetricaTarget>> _metricaTargets;
};

}  // namespace vg
