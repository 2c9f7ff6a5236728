/*
 * Collects work for the main thread in a locked list of posts and an unlocked list of work
 * awaiting futures, which Drain runs first.
 */
#include "engine/services/MainThreadQueue.h"

namespace vg {

void MainThreadQueue::Post(std::function<void()> work) {
    std::lock_guard lock(_mutex);
    _work.push_back(std::move(work));
}

void MainThreadQueue::RunWhenDone(std::future<void> done, std::function<void()> work) {
    _awaited.emplace_back(std::move(done), std::move(work));
}

void MainThreadQueue::Drain() {
    // Moved out because work may call RunWhenDone; such additions wait for the next Drain.
    auto awaited = std::move(_awaited);
    _awaited.clear();
    for (auto& [done, work] : awaited) {
        done.wait();
        work();
    }
    std::vector<std::function<void()>> work;
    {
        std::lock_guard lock(_mutex);
        // Taken out under the lock but run without it, so that work may itself call Post without
        // deadlock.
        work.swap(_work);
    }
    for (auto& w : work)
        w();
}

size_t MainThreadQueue::Pending() const {
    std::lock_guard lock(_mutex);
    return _work.size();
}

}  // namespace vg
