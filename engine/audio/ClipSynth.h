// Sound effects synthesised from a recipe of layered noise bursts, swept sines and tones, so no
// sound files are needed. The same recipe always gives the same samples; which sounds a game has
// is the game's table of recipes.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"

namespace vg {

using ClipSet = std::map<std::string, std::shared_ptr<const AudioClip>, std::less<>>;

// One layer of a clip. Times are seconds from the clip's start; attack is the rise, decay the
// time constant of the exponential fall after it.
struct ClipLayer {
    enum class Kind { Sweep, Noise, Whoosh, Tone };
    Kind kind = Kind::Tone;
    float from = 440, to = 440;  // sweep: start and end frequency (Hz); tone: its frequency
    float gain = 1, attack = 0, decay = 0.05f, start = 0, duration = 0;
    std::uint32_t seed = 1;
    float smoothing = 0.5f;  // noise low-pass, 0..1: smaller is duller
    float grain = 0;         // noise crackle period in seconds, 0 for none

    // A sine whose frequency slides exponentially from `from` to `to` over the clip.
    static ClipLayer Sweep(float from, float to, float gain, float attack, float decay, float start = 0);
    static ClipLayer Noise(std::uint32_t seed, float smoothing, float gain, float attack, float decay,
                           float grain = 0);
    // Noise whose brightness and loudness rise and fall over the clip, like air moved by a blade.
    static ClipLayer Whoosh(std::uint32_t seed, float gain);
    // A sine of `duration` seconds under a half-sine window.
    static ClipLayer Tone(float frequency, float gain, float start, float duration);
};

struct ClipRecipe {
    float seconds = 0.1f;
    std::vector<ClipLayer> layers;
    // The loudest sample after mixing, 0..1 of full scale.
    float peak = 0.7f;
};

class ClipSynth {
public:
    static constexpr float MaxSeconds = 10;

    ClipSynth() = delete;

    // Mixes the layers, scales to the peak and fades both ends so that a clip never clicks.
    // Throws ArgumentOutOfRangeException for a length outside 0..MaxSeconds ("seconds"), a peak
    // outside 0..1 ("peak"), a sweep that is not above 0 Hz ("frequency") or a burst that does
    // not decay ("decay").
    static std::shared_ptr<const AudioClip> Make(std::string name, const ClipRecipe& recipe);
};

}  // namespace vg
