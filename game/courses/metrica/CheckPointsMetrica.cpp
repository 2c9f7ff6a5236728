#include "game/courses/metrica/CheckPointsMetrica.h"

#include <string>

#include "engine/services/AnalyticsStandIns.h"

namespace vg::metrica {

void CheckPointsMetrica::Setup(MobileAnalyticsService* mobile, SecondAnalyticsService* second) {
    _mobile = mobile;
    _second = second;
}

void CheckPointsMetrica::Send() {
    ++_value;
    std::string level = std::to_string(_value);
    // A level won named by the count: the mobile service gets the event's name with the count
    // appended, the second service its predefined level-end event.
    if (_mobile)
        _mobile->ReportEvent("LevelWin" + level);
    if (_second)
        _second->LogEvent("level_end", {{"level_name", level}, {"success", "true"}});
}

}  // namespace vg::metrica
