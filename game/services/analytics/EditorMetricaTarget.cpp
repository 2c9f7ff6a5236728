/*
 * Logs the same joined text whether or not the sender asked for parameters.
 */
#include "game/services/analytics/EditorMetricaTarget.h"

#include "engine/core/Log.h"
#include "game/services/analytics/MetricaEvent.h"

namespace vg {

void EditorMetricaTarget::Send(const MetricaEvent& eventId, bool /*withParameter*/) {
    Log::Info(eventId.ToString());
}

}  // namespace vg
