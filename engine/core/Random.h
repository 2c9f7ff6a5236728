// The seeded random source every random choice of a run draws from, so a seed reproduces a run.
#pragma once

#include <cstdint>

#include "engine/core/Vector.h"

namespace vg {

class Random {
public:
    explicit Random(uint64_t seed = 0) { Seed(seed); }
    void Seed(uint64_t seed);

    uint64_t NextU64();
    // [0, 1)
    float Value();
    // Integer in [minInclusive, maxExclusive); answers minInclusive when the range is empty.
    int Range(int minInclusive, int maxExclusive);
    // Float in [min, max].
    float Range(float min, float max);
    bool Chance(float probability) { return Value() < probability; }
    Vector3 InsideUnitSphere();
    Vector2 InsideUnitCircle();

    // The finishing steps of splitmix64: every bit of `v` stirs every bit of the answer.
    static uint64_t Mix(uint64_t v);

private:
    uint64_t _s[4]{};
};

}  // namespace vg
