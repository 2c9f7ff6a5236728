// A sound to play: a name and mono 16-bit PCM samples at 44100 Hz.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace vg {

class AudioClip {
public:
    static constexpr int SampleRate = 44100;

    AudioClip(std::string name, std::vector<std::int16_t> samples);
    // Float samples are in -1..1; values outside are clipped, NaN becomes silence.
    AudioClip(std::string name, const std::vector<float>& samples);

    const std::string& Name() const { return _name; }
    const std::vector<std::int16_t>& Samples() const { return _samples; }
    std::size_t SampleCount() const { return _samples.size(); }
    float Duration() const { return static_cast<float>(_samples.size()) / SampleRate; }

private:
    std::string _name;
    std::vector<std::int16_t> _samples;
};

}  // namespace vg
