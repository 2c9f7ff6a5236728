// The kinds of analytics event the game reports.
#pragma once

namespace vg {

enum class EventType { LevelStart = 0, LevelWin = 1, MinutesSpent = 2 };

// "LevelStart", "LevelWin", "MinutesSpent": the texts event names are made of.
const char* EventTypeName(EventType type);

}  // namespace vg
