/*
 * Maps each event kind to the fixed text its event names begin with.
 */
#include "game/services/analytics/EventType.h"

namespace vg {

const char* EventTypeName(EventType type) {
    switch (type) {
        case EventType::LevelStart:
            return "LevelStart";
        case EventType::LevelWin:
            return "LevelWin";
        case EventType::MinutesSpent:
            return "MinutesSpent";
    }
    // Reached only by a value outside the three enumerators.
    return "LevelStart";
}

}  // namespace vg
