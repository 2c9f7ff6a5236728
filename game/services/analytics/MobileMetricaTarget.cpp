/*
 * Minute marks, sent with the flag set, keep their parameters separate; button events arrive as
 * one text such as "LevelWinObby".
 */
#include "game/services/analytics/MobileMetricaTarget.h"

#include "game/services/analytics/MetricaEvent.h"

namespace vg {

void MobileMetricaTarget::Send(const MetricaEvent& eventId, bool withParameter) {
    if (withParameter)
        _service.ReportEvent(eventId.EventName, eventId.Parameters);
    else
        _service.ReportEvent(eventId.ToString());
}

}  // namespace vg
