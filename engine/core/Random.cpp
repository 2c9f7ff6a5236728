/*
 * Produces a repeatable stream of random numbers from a 64-bit seed. Seeding fills four state
 * words, NextU64 advances them, and the ranges and shapes are derived from its output. Each draw
 * moves the shared state, so adding or reordering calls changes the values that follow.
 */
#include "engine/core/Random.h"

namespace vg {

namespace {
uint64_t SplitMix(uint64_t& x) {
    // Advances the caller's x, so Seed gets four different words even from seed 0; an all-zero
    // state would yield only zeros.
    return Random::Mix(x += 0x9E3779B97F4A7C15ull);
}
uint64_t Rotl(uint64_t x, int k) {
    return (x << k) | (x >> (64 - k));
}
}  // namespace

uint64_t Random::Mix(uint64_t v) {
    v = (v ^ (v >> 30)) * 0xBF58476D1CE4E5B9ull;
    v = (v ^ (v >> 27)) * 0x94D049BB133111EBull;
    return v ^ (v >> 31);
}

void Random::Seed(uint64_t seed) {
    for (auto& s : _s)
        s = SplitMix(seed);
}

// xoshiro256** : small, fast and the same on every platform.
uint64_t Random::NextU64() {
    uint64_t result = Rotl(_s[1] * 5, 7) * 9;
    uint64_t t = _s[1] << 17;
    _s[2] ^= _s[0];
    _s[3] ^= _s[1];
    _s[1] ^= _s[2];
    _s[0] ^= _s[3];
    _s[2] ^= t;
    _s[3] = Rotl(_s[3], 45);
    return result;
}

float Random::Value() {
    // A float holds 24 bits exactly, so the largest result is 16777215/16777216, below 1.
    return static_cast<float>(NextU64() >> 40) / static_cast<float>(1ull << 24);
}

int Random::Range(int minInclusive, int maxExclusive) {
    if (maxExclusive <= minInclusive)
        return minInclusive;
    // Widened to 64 bits because the full int range overflows an int.
    uint64_t span = static_cast<uint64_t>(static_cast<int64_t>(maxExclusive) - minInclusive);
    return static_cast<int>(minInclusive + static_cast<int64_t>(NextU64() % span));
}

float Random::Range(float min, float max) {
    // Dividing by 2^24 - 1 lets t reach exactly 1.
    float t = static_cast<float>(NextU64() >> 40) / static_cast<float>((1ull << 24) - 1);
    return min + (max - min) * t;
}

Vector3 Random::InsideUnitSphere() {
    for (;;) {
        // Braces evaluate left to right, which fixes the draw order. Points outside are redrawn,
        // so the number of draws varies.
        Vector3 v{Range(-1.0f, 1.0f), Range(-1.0f, 1.0f), Range(-1.0f, 1.0f)};
        if (v.SqrMagnitude() <= 1.0f)
            return v;
    }
}

Vector2 Random::InsideUnitCircle() {
    for (;;) {
        Vector2 v{Range(-1.0f, 1.0f), Range(-1.0f, 1.0f)};
        if (v.SqrMagnitude() <= 1.0f)
            return v;
    }
}

}  // namespace vg
