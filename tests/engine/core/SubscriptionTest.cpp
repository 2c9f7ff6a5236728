// A scoped subscription ends with its handle, survives a move, and outlives its event safely.
#include "engine/core/Subscription.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/core/Signal.h"
#include "engine/ui/UiEvent.h"

namespace vg {
namespace {

TEST(SubscriptionTest, TheHandleUnsubscribesWhenItGoesOrIsReset) {
    Signal<int> signal;
    std::vector<int> heard;
    {
        Subscription kept = signal.Scoped([&heard](int v) { heard.push_back(v); });
        signal.Invoke(1);
        // After the move two handle objects exist but only one subscription. The emptied one is
        // destroyed as well when the block ends and must not unsubscribe anything by itself.
        Subscription moved = std::move(kept);
        EXPECT_FALSE(kept.Active());
        EXPECT_TRUE(moved.Active());
        signal.Invoke(2);
        EXPECT_EQ(signal.Count(), 1u) << "a move keeps one subscription";
    }
    // Both handles are gone here, so 3 is not heard and the list stays at 1 and 2.
    signal.Invoke(3);
    EXPECT_EQ(heard, (std::vector<int>{1, 2}));
    EXPECT_EQ(signal.Count(), 0u);

    Subscription reset = signal.Scoped([&heard](int v) { heard.push_back(v); });
    reset.Reset();
    signal.Invoke(4);
    EXPECT_EQ(heard.size(), 2u);
    // Assigning over a live handle ends the old subscription.
    Subscription first = signal.Scoped([&heard](int) { heard.push_back(10); });
    // The right side subscribes before the assignment drops the old handle, so both handlers are
    // registered for a moment. Afterwards only the one pushing 20 may remain.
    first = signal.Scoped([&heard](int) { heard.push_back(20); });
    signal.Invoke(5);
    EXPECT_EQ(heard.back(), 20);
    EXPECT_EQ(signal.Count(), 1u);
}

TEST(SubscriptionTest, AHandleOutlivingItsEventDoesNothing) {
    // Declared outside the block so that both handles outlive the signal and the event they came
    // from.
    Subscription fromSignal, fromEvent;
    {
        auto signal = std::make_unique<Signal<>>();
        fromSignal = signal->Scoped([] {});
        UiEvent<> event;
        fromEvent = event.Listen([] {});
        EXPECT_EQ(event.ListenerCount(), 1u);
    }
    EXPECT_FALSE(fromSignal.Active());
    EXPECT_FALSE(fromEvent.Active());
    fromSignal.Reset();  // AddressSanitizer would catch a touch of the dead event
}

TEST(SubscriptionTest, ACopiedSignalKeepsItsOwnLife) {
    auto original = std::make_unique<Signal<>>();
    int calls = 0;
    Subscription handle = original->Scoped([&calls] { ++calls; });
    // The copy takes over the handlers but not the tie to the handle. Resetting the handle would
    // therefore not silence the copy, and whatever a handler captures must live as long as the
    // copy can be invoked.
    Signal<> copy = *original;
    original.reset();
    EXPECT_FALSE(handle.Active()) << "the handle belongs to the original";
    copy.Invoke();
    EXPECT_EQ(calls, 1) << "the copy keeps the handlers";
}

}  // namespace
}  // namespace vg
