// Reports to the mobile analytics service: by the event's name with its parameters, or by its full
// text with none.
#pragma once

#include "game/services/analytics/IMetricaTarget.h"

namespace vg {

class MobileAnalyticsService;

class MobileMetricaTarget final : public IMetricaTarget {
public:
    explicit MobileMetricaTarget(MobileAnalyticsService& service) : _service(service) {}
    void Send(const MetricaEvent& eventId, bool withParameter) override;

private:
    MobileAnalyticsService& _service;
};

}  // namespace vg
