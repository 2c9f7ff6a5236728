// Pauses and resumes all sound (advertisements, the app in the background); tolerates one nested pause:
// a pause while paused is remembered, and the first unpause after it only clears that.
#pragma once

#include "engine/audio/AudioSystem.h"

namespace vg {

class PauseAudio {
public:
    PauseAudio() = delete;

    // Borrowed; it is given the current pause state at once. With none installed only the flags change.
    // Letting go (null) returns to the start of a run: running, no pause remembered.
    static void UseAudio(AudioSystem* audio);

    static bool Paused();
    static void Pause();
    static void Unpause();
};

}  // namespace vg
