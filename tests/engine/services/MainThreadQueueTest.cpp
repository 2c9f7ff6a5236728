// Work from other threads reaches the main thread at a frame start; work that waits on a worker
// lands in the very next frame however slow the worker, so runs repeat frame for frame.
#include <gtest/gtest.h>

#include <chrono>
#include <future>
#include <thread>
#include <vector>

#include "engine/Engine.h"
#include "engine/services/AnalyticsStandIns.h"
#include "engine/services/MainThreadQueue.h"

namespace vg {
namespace {

TEST(MainThreadQueueTest, WorkAwaitingASlowWorkerRunsInTheNextFrameInTheOrderAsked) {
    Engine engine;
    std::vector<int> ran;
    std::promise<void> slow, quick;
    engine.MainThread().RunWhenDone(slow.get_future(), [&] { ran.push_back(1); });
    engine.MainThread().RunWhenDone(quick.get_future(), [&] { ran.push_back(2); });
    quick.set_value();
    std::thread worker([&] {
        // Still busy when the frame starts: the frame waits rather than leaving the answer for later.
        std::this_thread::sleep_for(std::chrono::milliseconds(30));
        slow.set_value();
    });
    engine.RunFrame();
    EXPECT_EQ(ran, (std::vector<int>{1, 2}));
    worker.join();
    engine.RunFrame();
    EXPECT_EQ(ran.size(), 2u);
}

TEST(MainThreadQueueTest, TheAnalyticsDependencyCheckAnswersInTheFrameAfterTheRequest) {
    Engine engine;
    AnalyticsRecord record;
    SecondAnalyticsService service(record, engine.MainThread(), DependencyStatus::Available);
    int answers = 0;
    service.CheckAndFixDependenciesAsync([&](DependencyStatus status) {
        EXPECT_EQ(status, DependencyStatus::Available);
        ++answers;
    });
    EXPECT_EQ(answers, 0);
    engine.RunFrame();
    EXPECT_EQ(answers, 1);
}

}  // namespace
}  // namespace vg
