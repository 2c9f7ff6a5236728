/*
 * Turns raw frame deltas into scaled time and whole fixed steps, carrying the remainder over to
 * the next frame.
 */
#include "engine/time/Time.h"

#include <algorithm>

#include "engine/core/Errors.h"

namespace vg {

void Time::SetFixedDeltaTime(float dt) {
    // Written as a negation so that NaN is refused too.
    if (!(dt > 0))
        throw ArgumentOutOfRangeException("value");
    _fixedDeltaTime = dt;
}

void Time::SetTimeScale(float scale) {
    if (!(scale >= 0))
        throw ArgumentOutOfRangeException("value");
    _timeScale = scale;
}

int Time::BeginFrame(float unscaledDelta) {
    unscaledDelta = std::max(0.0f, unscaledDelta);
    _unscaledDeltaTime = unscaledDelta;
    _unscaledTime += unscaledDelta;
    // The cap comes before the scale: a one-second hitch at scale 2 advances scaled time by 2/3 s,
    // while the unscaled clock takes the full second.
    _deltaTime = std::min(unscaledDelta, MaximumDeltaTime) * _timeScale;
    _time += _deltaTime;
    _accumulator += _deltaTime;
    // A small tolerance keeps 1/60 s frames from drifting a step late through rounding.
    int steps = 0;
    // With a 0.02 s step, 0.05 s gives two steps and leaves 0.01 s.
    while (_accumulator + 1e-6f >= _fixedDeltaTime) {
        _accumulator -= _fixedDeltaTime;
        ++steps;
    }
    // The tolerance can take the remainder slightly below zero.
    if (_accumulator < 0)
        _accumulator = 0;
    return steps;
}

void Time::BeginFixedStep() {
    _inFixedStep = true;
    _fixedTime += _fixedDeltaTime;
}

void Time::EndFixedStep() {
    _inFixedStep = false;
}

}  // namespace vg
