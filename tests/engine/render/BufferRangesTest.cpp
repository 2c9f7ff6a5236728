/*
 * Checks an allocator that hands out stretches of a buffer as offsets and holds no memory of its
 * own. Capacity starts at zero and goes up only through Grow; a request that does not fit returns
 * an empty optional, so the caller can grow and ask again. Free needs both offset and size, so
 * whoever holds a range must remember both.
 */
#include "engine/render/BufferRanges.h"

#include <gtest/gtest.h>

#include <map>
#include <stdexcept>

#include "engine/core/Random.h"

namespace vg {
namespace {

TEST(BufferRangesTest, HandsOutDisjointRangesUntilFullThenGrows) {
    BufferRanges ranges;
    EXPECT_FALSE(ranges.Allocate(1).has_value());
    ranges.Grow(100);
    EXPECT_EQ(ranges.Allocate(60), 0u);
    EXPECT_EQ(ranges.Allocate(40), 60u);
    EXPECT_FALSE(ranges.Allocate(1).has_value());
    EXPECT_EQ(ranges.Used(), 100u);
    // Grow takes the new total, not the amount to add: 50 units become free, starting at 100.
    ranges.Grow(150);
    EXPECT_EQ(ranges.Allocate(50), 100u);
}

TEST(BufferRangesTest, FreedNeighboursJoinIntoOneStretch) {
    BufferRanges ranges;
    ranges.Grow(90);
    const uint32_t a = *ranges.Allocate(30), b = *ranges.Allocate(30), c = *ranges.Allocate(30);
    ranges.Free(a, 30);
    ranges.Free(c, 30);
    // 60 units are free, but b lies between the two halves, so no single request above 30 fits.
    EXPECT_EQ(ranges.LongestFree(), 30u);
    EXPECT_FALSE(ranges.Allocate(31).has_value());
    ranges.Free(b, 30);
    EXPECT_EQ(ranges.LongestFree(), 90u);
    EXPECT_EQ(ranges.Used(), 0u);
    // A free tail runs on into what the buffer grows by.
    const uint32_t d = *ranges.Allocate(80);
    ranges.Grow(120);
    EXPECT_EQ(ranges.LongestFree(), 40u);
    ranges.Free(d, 80);
    EXPECT_EQ(*ranges.Allocate(120), 0u);
}

TEST(BufferRangesTest, RefusesRangesItNeverHandedOut) {
    BufferRanges ranges;
    ranges.Grow(64);
    const uint32_t a = *ranges.Allocate(16);
    EXPECT_THROW(ranges.Allocate(0), std::invalid_argument);
    EXPECT_THROW(ranges.Free(32, 16), std::invalid_argument);  // free already
    EXPECT_THROW(ranges.Free(60, 8), std::invalid_argument);   // past the end
    // Less than the present 64: the buffer cannot shrink.
    EXPECT_THROW(ranges.Grow(32), std::invalid_argument);
    ranges.Free(a, 16);
    EXPECT_THROW(ranges.Free(a, 16), std::invalid_argument);  // twice
}

// Random allocations and frees never overlap, and the books always add up.
TEST(BufferRangesTest, RandomUseKeepsRangesApart) {
    Random random(7);
    BufferRanges ranges;
    std::map<uint32_t, uint32_t> held;  // offset -> size
    for (int step = 0; step < 3000; ++step) {
        if (held.empty() || random.Range(0, 3) > 0) {
            const auto size = static_cast<uint32_t>(random.Range(1, 64));
            auto offset = ranges.Allocate(size);
            if (!offset) {
                // The added space alone is at least as large as the request, so the second try
                // fits however scattered the free stretches are. From zero capacity it grows to
                // exactly the size asked for.
                ranges.Grow(ranges.Capacity() * 2 + size);
                offset = ranges.Allocate(size);
            }
            ASSERT_TRUE(offset.has_value());
            ASSERT_LE(*offset + size, ranges.Capacity());
            // The ranges held so far are already disjoint, so it is enough to compare the new one
            // with its nearest neighbour on each side.
            auto next = held.lower_bound(*offset);
            if (next != held.end()) {
                ASSERT_GE(next->first, *offset + size);
            }
            if (next != held.begin()) {
                ASSERT_LE(std::prev(next)->first + std::prev(next)->second, *offset);
            }
            held.emplace(*offset, size);
        } else {
            auto it = held.begin();
            std::advance(it, random.Range(0, static_cast<int>(held.size())));
            ranges.Free(it->first, it->second);
            held.erase(it);
        }
        uint32_t used = 0;
        for (const auto& [offset, size] : held)
            used += size;
        ASSERT_EQ(ranges.Used(), used);
    }
    for (const auto& [offset, size] : held)
        ranges.Free(offset, size);
    // Once everything is returned, in whatever order it was cut up, the free stretches must have
    // joined into one that spans the buffer.
    EXPECT_EQ(ranges.LongestFree(), ranges.Capacity());
}

}  // namespace
}  // namespace vg
