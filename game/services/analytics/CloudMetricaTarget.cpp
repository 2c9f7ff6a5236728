/*
 * Turns each event into one call on the service, choosing the form by the event's kind and
 * ignoring the parameter flag.
 */
#include "game/services/analytics/CloudMetricaTarget.h"

#include "game/services/analytics/MetricaEvent.h"

namespace vg {

void CloudMetricaTarget::Send(const MetricaEvent& eventId, bool /*withParameter*/) {
    switch (eventId.EventType) {
        case EventType::LevelStart:
            _service.LogEvent(EventLevelStart, {{ParameterLevelName, eventId.ParameterText("LevelName")}});
            break;
        case EventType::LevelWin:
            // The service reads "success" as text.
            _service.LogEvent(EventLevelEnd, {{ParameterLevelName, eventId.ParameterText("LevelName")},
                                              {ParameterSuccess, std::string("true")}});
            break;
        case EventType::MinutesSpent:
            // The minute travels inside the name: additional name "Obby" with Time 15 is logged as
            // "MinutesSpentObby15", with no separate parameter.
            _service.LogEvent(eventId.ToString());
            break;
    }
}

}  // namespace vg
