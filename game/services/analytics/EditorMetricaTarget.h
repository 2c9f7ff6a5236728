// Writes each event's text to the log: for looking at the events while developing.
#pragma once

#include "game/services/analytics/IMetricaTarget.h"

namespace vg {

class EditorMetricaTarget final : public IMetricaTarget {
public:
    void Send(const MetricaEvent& eventId, bool withParameter) override;
};

}  // namespace vg
