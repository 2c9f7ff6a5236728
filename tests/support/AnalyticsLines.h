// Reads the analytics stand-ins' record back: each line is one JSON object (service, call, event,
// parameters), as the log file holds them.
#pragma once

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/services/AnalyticsStandIns.h"

namespace vg::test {

// The lines of one service's reported events, in order, without the service's other calls.
inline std::vector<nlohmann::ordered_json> EventsOf(const AnalyticsRecord& record,
                                                    const std::string& service) {
    std::vector<nlohmann::ordered_json> events;
    for (const std::string& line : record.Lines()) {
        nlohmann::ordered_json parsed = nlohmann::ordered_json::parse(line);
        if (parsed.value("service", "") == service && parsed.contains("event"))
            events.push_back(std::move(parsed));
    }
    return events;
}

// Just the event names of one service.
inline std::vector<std::string> EventNamesOf(const AnalyticsRecord& record, const std::string& service) {
    std::vector<std::string> names;
    for (const nlohmann::ordered_json& event : EventsOf(record, service))
        names.push_back(event["event"].get<std::string>());
    return names;
}

}  // namespace vg::test
