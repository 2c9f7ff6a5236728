// Reports to the second analytics service: mode starts and wins as its predefined level-start and
// level-end events, minutes as events named by the event's text.
#pragma once

#include "game/services/analytics/IMetricaTarget.h"

namespace vg {

class SecondAnalyticsService;

class CloudMetricaTarget final : public IMetricaTarget {
public:
    // The service's own names for a level starting and ending, and their parameters.
    static constexpr const char* EventLevelStart = "level_start";
    static constexpr const char* EventLevelEnd = "level_end";
    static constexpr const char* ParameterLevelName = "level_name";
    static constexpr const char* ParameterSuccess = "success";

    explicit CloudMetricaTarget(SecondAnalyticsService& service) : _service(service) {}
    // The flag does not matter to this service.
    void Send(const MetricaEvent& eventId, bool withParameter) override;

private:
    SecondAnalyticsService& _service;
};

}  // namespace vg
