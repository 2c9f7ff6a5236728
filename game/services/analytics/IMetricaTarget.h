// One analytics service as the game's events reach it: each target turns an event into that
// service's own form.
#pragma once

namespace vg {

struct MetricaEvent;

class IMetricaTarget {
public:
    virtual ~IMetricaTarget() = default;
    virtual void Send(const MetricaEvent& eventId, bool withParameter) = 0;
};

}  // namespace vg
