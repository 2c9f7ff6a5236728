/*
 * Stores a clip's samples, converting float input to 16-bit once, at construction.
 */
#include "engine/audio/AudioClip.h"

#include <algorithm>
#include <cmath>

namespace vg {

AudioClip::AudioClip(std::string name, std::vector<std::int16_t> samples)
    : _name(std::move(name)), _samples(std::move(samples)) {}

AudioClip::AudioClip(std::string name, const std::vector<float>& samples) : _name(std::move(name)) {
    _samples.reserve(samples.size());
    for (float s : samples) {
        // NaN is tested first because clamp would let it through; 0.5 becomes 16384 after
        // rounding.
        float clipped = std::isnan(s) ? 0.0f : std::clamp(s, -1.0f, 1.0f);
        _samples.push_back(static_cast<std::int16_t>(std::lround(clipped * 32767.0f)));
    }
}

}  // namespace vg
