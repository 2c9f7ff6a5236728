#include "engine/audio/ClipSynth.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numbers>

#include "engine/core/Errors.h"

namespace vg {

namespace {

constexpr float kRate = static_cast<float>(AudioClip::SampleRate);
constexpr float kTwoPi = 2.0f * std::numbers::pi_v<float>;

// Small fixed-seed generator: the clips must not depend on the standard library's distributions.
class Noise {
public:
    explicit Noise(std::uint32_t seed) : _state(seed ? seed : 1u) {}
    float Next() {
        _state ^= _state << 13;
        _state ^= _state >> 17;
        _state ^= _state << 5;
        return static_cast<float>(_state) / 2147483648.0f - 1.0f;
    }

private:
    std::uint32_t _state;
};

// A buffer of float samples that layers are added into.
class Track {
public:
    explicit Track(float seconds) : _samples(static_cast<std::size_t>(seconds * kRate)) {}
    std::size_t Size() const { return _samples.size(); }
    float Time(std::size_t i) const { return static_cast<float>(i) / kRate; }
    float Length() const { return static_cast<float>(_samples.size()) / kRate; }

    // Attack ramp then exponential decay with time constant `decay`, starting at `start` seconds.
    static float Envelope(float t, float attack, float decay) {
        if (t < 0.0f)
            return 0.0f;
        float rise = attack > 0.0f ? std::min(t / attack, 1.0f) : 1.0f;
        return rise * std::exp(-t / decay);
    }

    // A sine whose frequency slides exponentially from `from` to `to` over the clip.
    void AddSweep(float from, float to, float gain, float attack, float decay, float start = 0.0f) {
        float phase = 0.0f;
        for (std::size_t i = 0; i < Size(); ++i) {
            float t = Time(i) - start;
            if (t < 0.0f)
                continue;
            float frequency = from * std::pow(to / from, std::min(t / Length(), 1.0f));
            phase += kTwoPi * frequency / kRate;
            if (phase > kTwoPi)
                phase -= kTwoPi;
            _samples[i] += gain * Envelope(t, attack, decay) * std::sin(phase);
        }
    }

    // White noise through a one-pole low-pass (smoothing 0..1: smaller is duller).
    void AddNoise(std::uint32_t seed, float smoothing, float gain, float attack, float decay,
                  float grain = 0.0f) {
        Noise noise(seed);
        float low = 0.0f;
        float grainGain = 1.0f;
        std::size_t grainLength = grain > 0.0f ? static_cast<std::size_t>(grain * kRate) : 0;
        for (std::size_t i = 0; i < Size(); ++i) {
            // Crackle: the loudness jumps at random every grain.
            if (grainLength && i % grainLength == 0)
                grainGain = 0.3f + 0.7f * std::abs(noise.Next());
            low += smoothing * (noise.Next() - low);
            _samples[i] += gain * grainGain * Envelope(Time(i), attack, decay) * low;
        }
    }

    // Noise whose brightness and loudness rise and fall over the clip, like air moved by a blade.
    void AddWhoosh(std::uint32_t seed, float gain) {
        Noise noise(seed);
        float low = 0.0f;
        float lower = 0.0f;
        for (std::size_t i = 0; i < Size(); ++i) {
            float shape = std::sin(std::numbers::pi_v<float> * Time(i) / Length());
            float smoothing = 0.02f + 0.25f * shape;
            low += smoothing * (noise.Next() - low);
            lower += smoothing * (low - lower);
            _samples[i] += gain * shape * shape * (low - lower) * 4.0f;
        }
    }

    void AddTone(float frequency, float gain, float start, float duration) {
        for (std::size_t i = 0; i < Size(); ++i) {
            float t = Time(i) - start;
            if (t < 0.0f || t > duration)
                continue;
            float window = std::sin(std::numbers::pi_v<float> * t / duration);
            _samples[i] += gain * window * std::sin(kTwoPi * frequency * t);
        }
    }

    // Scales to the given peak and fades both ends so that a clip never starts or stops with a click.
    std::vector<float> Finish(float peak) {
        float loudest = 0.0f;
        for (float s : _samples)
            loudest = std::max(loudest, std::abs(s));
        float scale = loudest > 0.0f ? peak / loudest : 0.0f;
        std::size_t fade = std::min<std::size_t>(static_cast<std::size_t>(0.003f * kRate), Size() / 2);
        for (std::size_t i = 0; i < Size(); ++i) {
            float edge = 1.0f;
            if (i < fade)
                edge = static_cast<float>(i) / static_cast<float>(fade);
            std::size_t fromEnd = Size() - 1 - i;
            if (fromEnd < fade)
                edge = std::min(edge, static_cast<float>(fromEnd) / static_cast<float>(fade));
            _samples[i] *= scale * edge;
        }
        return _samples;
    }

private:
    std::vector<float> _samples;
};

std::vector<float> Synthesize(const std::string& name) {
    if (name == "place") {
        Track t(0.09f);
        t.AddSweep(220.0f, 110.0f, 1.0f, 0.002f, 0.025f);
        t.AddNoise(11, 0.2f, 0.6f, 0.001f, 0.01f);
        return t.Finish(0.7f);
    }
    if (name == "break") {
        Track t(0.28f);
        t.AddNoise(23, 0.35f, 1.0f, 0.002f, 0.08f, 0.008f);
        t.AddSweep(300.0f, 80.0f, 0.4f, 0.002f, 0.06f);
        return t.Finish(0.7f);
    }
    if (name == "hit") {
        Track t(0.15f);
        t.AddSweep(150.0f, 60.0f, 1.0f, 0.002f, 0.04f);
        t.AddNoise(37, 0.5f, 0.7f, 0.001f, 0.015f);
        return t.Finish(0.75f);
    }
    if (name == "swing") {
        Track t(0.22f);
        t.AddWhoosh(41, 1.0f);
        return t.Finish(0.5f);
    }
    if (name == "shoot") {
        Track t(0.3f);
        t.AddNoise(53, 0.8f, 1.0f, 0.0005f, 0.03f);
        t.AddSweep(120.0f, 40.0f, 0.8f, 0.002f, 0.08f);
        return t.Finish(0.85f);
    }
    if (name == "explosion") {
        Track t(1.3f);
        t.AddNoise(67, 0.05f, 1.0f, 0.005f, 0.35f);
        t.AddSweep(80.0f, 30.0f, 0.6f, 0.005f, 0.3f);
        return t.Finish(0.9f);
    }
    if (name == "click") {
        Track t(0.035f);
        t.AddSweep(1800.0f, 1800.0f, 1.0f, 0.0005f, 0.006f);
        return t.Finish(0.5f);
    }
    if (name == "pickup") {
        Track t(0.16f);
        t.AddTone(880.0f, 1.0f, 0.0f, 0.08f);
        t.AddTone(1320.0f, 1.0f, 0.075f, 0.08f);
        return t.Finish(0.5f);
    }
    if (name == "footstep") {
        Track t(0.07f);
        t.AddNoise(79, 0.12f, 1.0f, 0.002f, 0.015f);
        t.AddSweep(90.0f, 70.0f, 0.5f, 0.002f, 0.02f);
        return t.Finish(0.5f);
    }
    throw ArgumentException("Unknown sound clip: " + name);
}

}  // namespace

const std::vector<std::string>& ClipSynth::Names() {
    static const std::vector<std::string> names = {"place",     "break", "hit",    "swing",   "shoot",
                                                   "explosion", "click", "pickup", "footstep"};
    return names;
}

std::shared_ptr<const AudioClip> ClipSynth::Make(const std::string& name) {
    return std::make_shared<const AudioClip>(name, Synthesize(name));
}

ClipSet ClipSynth::MakeAll() {
    ClipSet clips;
    for (const std::string& name : Names())
        clips.emplace(name, Make(name));
    return clips;
}

}  // namespace vg
