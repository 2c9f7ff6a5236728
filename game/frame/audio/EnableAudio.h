// The player's sound switch: full master volume or silence. Not saved; every run starts with sound on.
#pragma once

#include "engine/audio/AudioSystem.h"

namespace vg {

class EnableAudio {
public:
    EnableAudio() = delete;

    // Borrowed; it is given the current volume at once. With none installed only the flag changes.
    // Letting go (null) returns to the start of a run: sound on.
    static void UseAudio(AudioSystem* audio);

    static bool Enabled();
    static void Enable();
    static void Disable();
};

}  // namespace vg
