/*
 * Builds an event's name once, at construction, and joins or looks up its parameter values as text
 * on request.
 */
#include "game/services/analytics/MetricaEvent.h"

#include "engine/core/Format.h"

namespace vg {

MetricaEvent::MetricaEvent(vg::EventType eventType, const std::string& additionalName,
                           MetricaParameters parameters)
    : EventType(eventType),
      Parameters(std::move(parameters)),
      EventName(Format("{0}{1}", EventTypeName(eventType), additionalName)) {}

std::string MetricaValueText(const MetricaValue& value) {
    if (const int* number = std::get_if<int>(&value))
        return std::to_string(*number);
    return std::get<std::string>(value);
}

// Keys are left out: kind LevelStart with LevelName "BedWars" gives "LevelStartBedWars".
std::string MetricaEvent::ToString() const {
    std::string text = EventName;
    for (const auto& [key, value] : Parameters)
        text += MetricaValueText(value);
    return text;
}

std::string MetricaEvent::ParameterText(const std::string& key) const {
    // A linear search in insertion order, so the first of two equal keys wins.
    for (const auto& [name, value] : Parameters)
        if (name == key)
            return MetricaValueText(value);
    return "";
}

}  // namespace vg
