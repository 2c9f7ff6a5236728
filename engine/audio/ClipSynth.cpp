/*
 * Renders a recipe into a playable clip. Make checks the length and peak, then adds each layer
 * into one shared float buffer, so layers sound together rather than in turn. Finish then scales
 * and fades the mix, and AudioClip converts it to 16-bit. Noise comes from a generator seeded per
 * layer, which makes its random sequence repeatable.
 */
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
    // A zero state would stay zero through every shift and xor, so seed 0 is replaced by 1.
    explicit Noise(std::uint32_t seed) : _state(seed ? seed : 1u) {}
    float Next() {
        _state ^= _state << 13;
        _state ^= _state >> 17;
        _state ^= _state << 5;
        // Dividing by 2 to the power 31 maps the 32-bit state to 0..2, and subtracting 1 centres
        // it on zero.
        return static_cast<float>(_state) / 2147483648.0f - 1.0f;
    }

private:
    std::uint32_t _state;
};

// A buffer of float samples that layers are added into.
class Track {
public:
    // The sample count is rounded down and the buffer starts silent: half a second gives 22050
    // zeros.
    explicit Track(float seconds) : _samples(static_cast<std::size_t>(seconds * kRate)) {}
    std::size_t Size() const { return _samples.size(); }
    float Time(std::size_t i) const { return static_cast<float>(i) / kRate; }
    float Length() const { return static_cast<float>(_samples.size()) / kRate; }

    // Attack ramp then exponential decay with time constant `decay`, starting at `start` seconds.
    static float Envelope(float t, float attack, float decay) {
        if (t < 0.0f)
            return 0.0f;
        // An attack of zero skips the division and starts at full level. The decay runs from time
        // 0, alongside the rise, so the product peaks below 1 when there is an attack.
        float rise = attack > 0.0f ? std::min(t / attack, 1.0f) : 1.0f;
        return rise * std::exp(-t / decay);
    }

    // A sine whose frequency slides exponentially from `from` to `to` over the clip.
    void AddSweep(float from, float to, float gain, float attack, float decay, float start = 0.0f) {
        // Phase is summed sample by sample because the frequency keeps changing; the wave then
        // stays continuous through the slide.
        float phase = 0.0f;
        for (std::size_t i = 0; i < Size(); ++i) {
            float t = Time(i) - start;
            if (t < 0.0f)
                continue;
            // Equal times give equal frequency ratios: from 400 to 100 Hz, the halfway point is
            // 200 Hz, not 250. The slide is timed over the whole clip, so a layer with a late
            // start ends before reaching its final frequency.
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
        // The grain is converted to whole samples; one shorter than a sample becomes 0, which
        // turns the crackle off and keeps the modulo below from dividing by zero.
        std::size_t grainLength = grain > 0.0f ? static_cast<std::size_t>(grain * kRate) : 0;
        for (std::size_t i = 0; i < Size(); ++i) {
            // Crackle: the loudness jumps at random every grain.
            if (grainLength && i % grainLength == 0)
                grainGain = 0.3f + 0.7f * std::abs(noise.Next());
            // Moves part of the way to the new random value: with smoothing 0.5, a level of 0 and
            // noise of 0.8 give 0.4. Grain jumps draw from the same generator, so turning them on
            // also changes the noise that follows.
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
            // Half a sine over the clip: 0 at the start, 1 in the middle and back towards 0. It
            // drives both the filter and the loudness.
            float shape = std::sin(std::numbers::pi_v<float> * Time(i) / Length());
            float smoothing = 0.02f + 0.25f * shape;
            low += smoothing * (noise.Next() - low);
            // A second filter follows the first, and subtracting it below removes the slow rumble,
            // leaving a middle band.
            lower += smoothing * (low - lower);
            _samples[i] += gain * shape * shape * (low - lower) * 4.0f;
        }
    }

    void AddTone(float frequency, float gain, float start, float duration) {
        for (std::size_t i = 0; i < Size(); ++i) {
            float t = Time(i) - start;
            if (t < 0.0f || t > duration)
                continue;
            // The window is zero at both ends of the tone, so it enters and leaves the mix without
            // a jump.
            float window = std::sin(std::numbers::pi_v<float> * t / duration);
            _samples[i] += gain * window * std::sin(kTwoPi * frequency * t);
        }
    }

    // Scales to the given peak and fades both ends so that a clip never starts or stops with a click.
    std::vector<float> Finish(float peak) {
        float loudest = 0.0f;
        for (float s : _samples)
            loudest = std::max(loudest, std::abs(s));
        // A silent mix has no peak to scale from; a factor of 0 avoids dividing by zero.
        float scale = loudest > 0.0f ? peak / loudest : 0.0f;
        // The fade is 132 samples, or half the clip if that is shorter, so the two ramps never
        // overlap.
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

}  // namespace

ClipLayer ClipLayer::Sweep(float from, float to, float gain, float attack, float decay, float start) {
    ClipLayer l;
    l.kind = Kind::Sweep;
    l.from = from, l.to = to, l.gain = gain, l.attack = attack, l.decay = decay, l.start = start;
    return l;
}

ClipLayer ClipLayer::Noise(std::uint32_t seed, float smoothing, float gain, float attack, float decay,
                           float grain) {
    ClipLayer l;
    l.kind = Kind::Noise;
    l.seed = seed, l.smoothing = smoothing, l.gain = gain, l.attack = attack, l.decay = decay,
    l.grain = grain;
    return l;
}

ClipLayer ClipLayer::Whoosh(std::uint32_t seed, float gain) {
    ClipLayer l;
    l.kind = Kind::Whoosh;
    l.seed = seed, l.gain = gain;
    return l;
}

ClipLayer ClipLayer::Tone(float frequency, float gain, float start, float duration) {
    ClipLayer l;
    l.kind = Kind::Tone;
    // Both frequencies are set, though mixing a tone reads only the first.
    l.from = l.to = frequency, l.gain = gain, l.start = start, l.duration = duration;
    return l;
}

std::shared_ptr<const AudioClip> ClipSynth::Make(std::string name, const ClipRecipe& recipe) {
    // Written as a negated comparison so that NaN is rejected too.
    if (!(recipe.seconds > 0.0f) || recipe.seconds > MaxSeconds)
        throw ArgumentOutOfRangeException("seconds");
    if (!(recipe.peak > 0.0f) || recipe.peak > 1.0f)
        throw ArgumentOutOfRangeException("peak");
    Track t(recipe.seconds);
    for (const ClipLayer& l : recipe.layers) {
        // Only these two kinds use the envelope, which divides by the decay.
        if ((l.kind == ClipLayer::Kind::Sweep || l.kind == ClipLayer::Kind::Noise) && !(l.decay > 0.0f))
            throw ArgumentOutOfRangeException("decay");
        switch (l.kind) {
            case ClipLayer::Kind::Sweep:
                // The slide takes the ratio of the two frequencies and raises it to a power, so
                // both must be above zero.
                if (!(l.from > 0.0f) || !(l.to > 0.0f))
                    throw ArgumentOutOfRangeException("frequency");
                t.AddSweep(l.from, l.to, l.gain, l.attack, l.decay, l.start);
                break;
            case ClipLayer::Kind::Noise:
                t.AddNoise(l.seed, l.smoothing, l.gain, l.attack, l.decay, l.grain);
                break;
            case ClipLayer::Kind::Whoosh:
                t.AddWhoosh(l.seed, l.gain);
                break;
            case ClipLayer::Kind::Tone:
                t.AddTone(l.from, l.gain, l.start, l.duration);
                break;
        }
    }
    return std::make_shared<const AudioClip>(std::move(name), t.Finish(recipe.peak));
}

}  // namespace vg
