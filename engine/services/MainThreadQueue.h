// Work posted from other threads, run on the main thread at the start of the next frame.
#pragma once

#include <functional>
#include <mutex>
#include <vector>

#include "engine/time/FrameLoop.h"

namespace vg {

class MainThreadQueue final : public IFrameSystem {
public:
    // Safe from any thread.
    void Post(std::function<void()> work);
    // Runs what has been posted so far; called by the frame loop (and by tests).
    void Drain();
    size_t Pending() const;

    void BeginFrame(float) override { Drain(); }

private:
    mutable std::mutex _mutex;
    std::vector<std::function<void()>> _work;
};

}  // namespace vg
