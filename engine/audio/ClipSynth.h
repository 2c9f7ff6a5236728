// The game's sound effects, synthesised at start from noise bursts and swept tones (no sound files).
// The same name always gives the same samples.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"

namespace vg {

using ClipSet = std::map<std::string, std::shared_ptr<const AudioClip>, std::less<>>;

class ClipSynth {
public:
    ClipSynth() = delete;

    // "place", "break", "hit", "swing", "shoot", "explosion", "click", "pickup", "footstep".
    static const std::vector<std::string>& Names();
    // Throws ArgumentException for a name not in Names().
    static std::shared_ptr<const AudioClip> Make(const std::string& name);
    static ClipSet MakeAll();
};

}  // namespace vg
