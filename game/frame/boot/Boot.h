// The start-up scene's one job: start the analytics services, set the interface language and
// load the hub.
#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "game/frame/boot/LevelList.h"

namespace vg {

class SecondAnalyticsService;
class Localization;

class Boot final : public Behaviour {
public:
    Boot(LevelList& levelList, Ref<GameObject> mobileMetrica, SecondAnalyticsService& secondAnalytics,
         Localization& localization);

    void Start() override;
    bool Finished() const { return _finished; }

private:
    Routine Run();

    LevelList& _levelList;
    Ref<GameObject> _mobileMetrica;
    SecondAnalyticsService& _secondAnalytics;
    Localization& _localization;
    bool _finished = false;
};

// Carried by the (initially inactive) mobile analytics object: activating the object starts the service.
class MobileMetricaActivator final : public Behaviour {
public:
    explicit MobileMetricaActivator(class MobileAnalyticsService& service) : _service(service) {}
    void Awake() override;

private:
    MobileAnalyticsService& _service;
};

}  // namespace vg
