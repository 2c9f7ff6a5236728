// Work posted from other threads, run on the main thread at the start of the next frame.
#pragma once

#include <functional>
#include <future>
#include <mutex>
#include <utility>
#include <vector>

#include "engine/time/FrameLoop.h"

namespace vg {

class MainThreadQueue final : public IFrameSystem {
public:
    // Safe from any thread; runs at the start of whichever frame comes after the post.
    void Post(std::function<void()> work);
    // Main thread: work that waits on a worker runs at the start of the very next frame, waiting for
    // the worker if need be, so that a run repeats frame for frame whatever the threads' timing.
    void RunWhenDone(std::future<void> done, std::function<void()> work);
    // Runs what has been posted so far; called by the frame loop (and by tests).
    void Drain();
    size_t Pending() const;

    void BeginFrame(float) override { Drain(); }

private:
    mutable std::mutex _mutex;
    std::vector<std::function<void()>> _work;
    std::vector<std::pair<std::future<void>, std::function<void()>>> _awaited;  // main thread only
};

}  // namespace vg
