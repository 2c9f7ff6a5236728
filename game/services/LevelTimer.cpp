/*
 * Counts play time for one mode, starting again from zero at every Start, and gives the mode's
 * name as text.
 */
#include "game/services/LevelTimer.h"

#include "engine/scene/Scene.h"
#include "engine/time/Time.h"

namespace vg {

std::string LevelTimer::LevelName() const {
    switch (_levelName) {
        case Level::BedWars:
            return "BedWars";
        case Level::Sandbox:
            return "Sandbox";
        case Level::OnlyUp:
            return "OnlyUp";
        case Level::Obby:
            return "Obby";
    }
    return "Sandbox";
}

void LevelTimer::Start() {
    // Reset first, because the routine adds each frame's time to this same member.
    _timer = Timer();
    StartCoroutine(_timer.StartTimer(*scene().Context().time));
}

}  // namespace vg
