// One analytics event: its kind, its parameters in the order given, and the name both services
// build their reports from.
#pragma once

#include <string>

#include "engine/services/AnalyticsStandIns.h"
#include "game/services/analytics/EventType.h"

namespace vg {

// A parameter value, text or a whole number, and the parameters in insertion order.
using MetricaValue = AnalyticsValue;
using MetricaParameters = AnalyticsParameters;

struct MetricaEvent {
    // EventName is the kind's name followed directly by `additionalName`.
    MetricaEvent(vg::EventType eventType, const std::string& additionalName, MetricaParameters parameters);

    vg::EventType EventType;
    MetricaParameters Parameters;
    std::string EventName;

    // EventName, then the text of every parameter value with no separator, in order.
    std::string ToString() const;
    // The value's text, or empty when the event has no such parameter.
    std::string ParameterText(const std::string& key) const;
};

// "15" for 15, the text itself for text.
std::string MetricaValueText(const MetricaValue& value);

}  // namespace vg
