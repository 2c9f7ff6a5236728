/*
 * Runs the start-up steps in one coroutine. The dependency check reports through a callback, so
 * the hub load does not wait for its result.
 */
#include "game/frame/boot/Boot.h"

#include "engine/core/Log.h"
#include "engine/services/AnalyticsStandIns.h"
#include "engine/services/Localization.h"

namespace vg {

Boot::Boot(LevelList& levelList, Ref<GameObject> mobileMetrica, SecondAnalyticsService& secondAnalytics,
           Localization& localization)
    : _levelList(levelList),
      _mobileMetrica(std::move(mobileMetrica)),
      _secondAnalytics(secondAnalytics),
      _localization(localization) {}

void Boot::Start() {
    StartCoroutine(Run());
}

Routine Boot::Run() {
    // The callback captures the service and not this object, so it does not depend on Boot still
    // existing when it runs.
    SecondAnalyticsService* analytics = &_secondAnalytics;
    _secondAnalytics.CheckAndFixDependenciesAsync([analytics](DependencyStatus status) {
        if (status == DependencyStatus::Available) {
            analytics->SetAnalyticsCollectionEnabled(true);
        } else {
            Log::Error("Could not resolve all analytics dependencies: {0}", DependencyStatusName(status));
        }
    });
    if (_mobileMetrica)
        _mobileMetrica->SetActive(true);
    _localization.SetLanguage("Language/English");
    _levelList.LoadMainMenu();
    // Finished turns true a frame after the hub load is requested, whether or not that load is
    // done.
    co_await NextFrame{};
    _finished = true;
}

void MobileMetricaActivator::Awake() {
    _service.Activate();
}

}  // namespace vg
