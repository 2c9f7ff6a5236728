// The real-time step between frames of a windowed run.
#pragma once

#include <chrono>

namespace vg::app {

// Headless runs step this fixed delta; a windowed run's first frame reports it too.
constexpr float HeadlessFrameDelta = 1.0f / 60.0f;

// Seconds since the previous call; the first call reports one 60th.
class FrameClock {
public:
    float Tick() {
        auto now = std::chrono::steady_clock::now();
        float dt = _started ? std::chrono::duration<float>(now - _last).count() : HeadlessFrameDelta;
        _started = true;
        _last = now;
        return dt;
    }

private:
    std::chrono::steady_clock::time_point _last;
    bool _started = false;
};

}  // namespace vg::app
