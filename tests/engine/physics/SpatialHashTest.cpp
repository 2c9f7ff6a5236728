/*
 * Checks a grid that files ids under the whole cells a box covers, with the cells grouped into
 * chunks. The first tests pin down how a box becomes an inclusive cell range and how a visit can
 * skip crowded cells. The later ones run many inserts and removals and compare every answer with a
 * brute-force count over a plain map or with known positions. Remove is given the same range the
 * id was inserted with, so each test remembers the range of every live id. The random sequences
 * start from fixed seeds, so a failure can be repeated.
 */
#include "engine/physics/SpatialHash.h"

#include <gtest/gtest.h>

#include <limits>
#include <map>
#include <set>
#include <tuple>
#include <vector>

#include "engine/core/Errors.h"
#include "engine/core/Random.h"

namespace vg {
namespace {

// A box is a centre and half sizes, and both ends of a cell range are inclusive. A box that ends
// exactly on a cell border does not reach into the next cell.
TEST(SpatialHashTest, CellsOfABoxEndAtItsFaces) {
    struct Case {
        Bounds box;
        CellRange cells;
    };
    // The second box runs from -1 to 0 in x and from -8 to -7 in z, giving cells -1 and -8:
    // rounding goes down, not towards zero. The third runs from 0.1 to 1.9 in y and takes cells 0
    // and 1. For the point at 3, rounding the upper face up and taking one off would give 2, below
    // its lower cell, so the expected range is held at 3.
    const Case cases[] = {
        {{{0.5f, 0.5f, 0.5f}, {0.5f, 0.5f, 0.5f}}, {{0, 0, 0}, {0, 0, 0}}},
        {{{-0.5f, 2.5f, -7.5f}, {0.5f, 0.5f, 0.5f}}, {{-1, 2, -8}, {-1, 2, -8}}},
        {{{0.5f, 1.0f, 0.5f}, {0.3f, 0.9f, 0.3f}}, {{0, 0, 0}, {0, 1, 0}}},
        {{{3, 3, 3}, {0, 0, 0}}, {{3, 3, 3}, {3, 3, 3}}},  // a point on a cell corner
    };
    for (const Case& c : cases)
        EXPECT_EQ(SpatialHash::CellsOf(c.box), c.cells) << c.box.center;
}

// Converting NaN or a value beyond the range of int to an int is undefined in C++, so such boxes
// need handling before the conversion. What counts here is that min never exceeds max on an axis.
TEST(SpatialHashTest, CellsOfANonFiniteBoxAreStillWholeCells) {
    const float nan = std::numeric_limits<float>::quiet_NaN(), inf = std::numeric_limits<float>::infinity();
    const Bounds boxes[] = {
        {{nan, 0, 0}, {0.5f, 0.5f, 0.5f}},
        {{0, 0, 0}, {nan, nan, nan}},
        {{inf, -inf, 0}, {0.5f, 0.5f, 0.5f}},
        {{1e30f, -1e30f, 0}, {1e30f, 1, 1}},
    };
    for (const Bounds& box : boxes) {
        CellRange r = SpatialHash::CellsOf(box);
        for (int i = 0; i < 3; ++i)
            EXPECT_LE(r.min[i], r.max[i]) << box.center;
    }
}

TEST(SpatialHashTest, ARangeVisitCanPassOverCrowdedCellsWhole) {
    SpatialHash hash;
    for (uint32_t id = 0; id < 5; ++id)
        hash.Insert(id, {{0, 0, 0}, {0, 0, 0}});
    // Id 9 lies in three cells and is visited once in each, which is why the results are
    // multisets.
    hash.Insert(9, {{-1, 0, 0}, {1, 0, 0}});
    // The middle cell now holds 0, 1, 2, 3 and 9. Had the removal not lowered its count, it would
    // be six and the limit of 5 would skip it.
    hash.Remove(4, {{0, 0, 0}, {0, 0, 0}});
    auto visit = [&](uint32_t limit) {
        std::multiset<uint32_t> ids;
        hash.ForEachInRange(
            {{-1, 0, 0}, {1, 0, 0}}, [&](uint32_t id) { ids.insert(id); }, limit);
        return ids;
    };
    struct Case {
        uint32_t limit;
        std::multiset<uint32_t> ids;
    };
    // The limit applies to each cell by itself and skips it whole. At 4 the middle cell drops out
    // and id 9 is still seen in the two outer ones; at 0 even a cell with a single id is passed
    // over.
    const Case cases[] = {
        {SpatialHash::NoLimit, {0, 1, 2, 3, 9, 9, 9}},
        {5, {0, 1, 2, 3, 9, 9, 9}},  // four plus the long box: five, not above the limit
        {4, {9, 9}},
        {0, {}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(visit(c.limit), c.ids) << c.limit;
}

// Random inserts and removals across chunk borders and negative cells, checked against a plain map.
TEST(SpatialHashTest, AgreesWithAPlainMapThroughInsertsAndRemovals) {
    SpatialHash hash;
    std::map<uint32_t, CellRange> live;
    Random random(7);
    auto cellsAt = [&](const Vector3Int& cell) {
        std::multiset<uint32_t> ids;
        hash.ForEachInCell(cell, [&](uint32_t id) { ids.insert(id); });
        return ids;
    };
    for (uint32_t id = 0; id < 3000; ++id) {
        // The upper bound of Range is exclusive, so this removes an id about one time in three and
        // the index below stays inside the map.
        if (!live.empty() && random.Range(0, 3) == 0) {
            auto it = live.begin();
            std::advance(it, random.Range(0, static_cast<int>(live.size())));
            hash.Remove(it->first, it->second);
            live.erase(it);
        }
        // Low corners lie in -20 to 19 and boxes are one to three cells long on each axis, so the
        // highest cell used is 21.
        Vector3Int lo{random.Range(-20, 20), random.Range(-20, 20), random.Range(-20, 20)};
        Vector3Int hi = lo + Vector3Int{random.Range(0, 3), random.Range(0, 3), random.Range(0, 3)};
        live[id] = {lo, hi};
        hash.Insert(id, {lo, hi});
    }
    // An id counts once for every cell it covers.
    size_t entries = 0;
    for (auto& [id, r] : live)
        entries += static_cast<size_t>(r.CellCount());
    EXPECT_EQ(hash.EntryCount(), entries);
    // Starts one cell below the lowest possible corner and ends beyond the highest, so cells that
    // must be empty are asked for too.
    for (int x = -21; x <= 23; x += 2)
        for (int y = -21; y <= 23; y += 3)
            for (int z = -21; z <= 23; ++z) {
                std::multiset<uint32_t> expected;
                for (auto& [id, r] : live)
                    if (x >= r.min.x && x <= r.max.x && y >= r.min.y && y <= r.max.y && z >= r.min.z &&
                        z <= r.max.z)
                        expected.insert(id);
                ASSERT_EQ(cellsAt({x, y, z}), expected) << Vector3Int(x, y, z);
            }
    std::multiset<uint32_t> inRange;
    CellRange range{{-9, -3, 5}, {4, 12, 6}};
    hash.ForEachInRange(range, [&](uint32_t id) { inRange.insert(id); });
    // Each live box is cut to the visited range and adds its id once per shared cell. A box
    // outside the range gives an empty loop on some axis and adds nothing.
    std::multiset<uint32_t> expected;
    for (auto& [id, r] : live)
        for (int x = std::max(r.min.x, range.min.x); x <= std::min(r.max.x, range.max.x); ++x)
            for (int y = std::max(r.min.y, range.min.y); y <= std::min(r.max.y, range.max.y); ++y)
                for (int z = std::max(r.min.z, range.min.z); z <= std::min(r.max.z, range.max.z); ++z)
                    expected.insert(id);
    EXPECT_EQ(inRange, expected);
    // Removing an id that is not in the cell throws instead of passing silently.
    EXPECT_THROW(hash.Remove(999999, {{0, 0, 0}, {0, 0, 0}}), InvalidOperationException);

    // Only chunks that hold an entry are kept.
    std::set<std::tuple<int, int, int>> chunks;
    // The shift rounds down, so cell -1 falls in chunk -1 and cell 0 in chunk 0; a division would
    // put both in chunk 0.
    for (auto& [id, r] : live)
        for (int x = r.min.x; x <= r.max.x; ++x)
            for (int y = r.min.y; y <= r.max.y; ++y)
                for (int z = r.min.z; z <= r.max.z; ++z)
                    chunks.insert({x >> SpatialHash::ChunkShift, y >> SpatialHash::ChunkShift,
                                   z >> SpatialHash::ChunkShift});
    EXPECT_EQ(hash.ChunkCount(), chunks.size());
}

// A body wandering a large world moves its id from chunk to chunk: each chunk it leaves is freed, and
// the cells it left and the ids that stayed behind read right after the table closed up.
TEST(SpatialHashTest, AnIdWanderingFarFreesTheChunksItLeaves) {
    SpatialHash hash;
    hash.Insert(1, {{0, 0, 0}, {0, 0, 0}});  // stays put
    CellRange at{{3, 0, 0}, {4, 0, 0}};
    hash.Insert(2, at);
    for (int step = 1; step <= 2000; ++step) {
        hash.Remove(2, at);
        at = {{3 + step * 5, step % 7, -step * 3}, {4 + step * 5, step % 7, -step * 3}};
        hash.Insert(2, at);
        // One chunk for the id that stays and at most two for the wanderer, whose two cells may
        // lie on either side of a chunk border.
        ASSERT_LE(hash.ChunkCount(), 3u) << step;
    }
    std::vector<uint32_t> ids;
    hash.ForEachInCell({0, 0, 0}, [&](uint32_t id) { ids.push_back(id); });
    hash.ForEachInCell(at.max, [&](uint32_t id) { ids.push_back(id); });
    // This is the wanderer's low cell at step 1 (3 + 5, 1, -3). It was left long ago and must add
    // nothing to the list.
    hash.ForEachInCell({8, 1, -3}, [&](uint32_t id) { ids.push_back(id); });
    EXPECT_EQ(ids, (std::vector<uint32_t>{1, 2}));
    hash.Remove(2, at);
    hash.Remove(1, {{0, 0, 0}, {0, 0, 0}});
    EXPECT_EQ(hash.ChunkCount(), 0u);
    EXPECT_EQ(hash.EntryCount(), 0u);
}

// Chunks left empty are let go and the probe runs they sat in closed up: ids spread thin over many
// chunks, most of which empty again, are all still found, and only the chunks in use are kept.
TEST(SpatialHashTest, LetsEmptyChunksGoAndStillFindsEveryId) {
    SpatialHash hash;
    std::map<uint32_t, CellRange> live;
    Random random(11);
    // Counts the distinct chunks the live boxes touch, worked out from their cells alone, as the
    // number the hash should hold.
    auto chunksOf = [](const std::map<uint32_t, CellRange>& ranges) {
        std::set<std::tuple<int, int, int>> chunks;
        for (auto& [id, r] : ranges)
            for (int x = r.min.x; x <= r.max.x; ++x)
                for (int y = r.min.y; y <= r.max.y; ++y)
                    for (int z = r.min.z; z <= r.max.z; ++z)
                        chunks.insert({x >> SpatialHash::ChunkShift, y >> SpatialHash::ChunkShift,
                                       z >> SpatialHash::ChunkShift});
        return chunks.size();
    };
    for (uint32_t id = 0; id < 4000; ++id) {
        // Removes down to 40 ids and then goes on with an even chance each time, so at most 41 are
        // live after the insert.
        while (live.size() > 40 || (!live.empty() && random.Range(0, 2) == 0)) {
            auto it = live.begin();
            std::advance(it, random.Range(0, static_cast<int>(live.size())));
            hash.Remove(it->first, it->second);
            live.erase(it);
        }
        Vector3Int lo{random.Range(-300, 300), random.Range(-300, 300), random.Range(-300, 300)};
        // Up to nine cells long in x and z and two in y, so one box can touch several chunks.
        Vector3Int hi = lo + Vector3Int{random.Range(0, 9), random.Range(0, 2), random.Range(0, 9)};
        live[id] = {lo, hi};
        hash.Insert(id, {lo, hi});
        // Checked after every insert, so a chunk kept too long shows at the id where it happened.
        ASSERT_EQ(hash.ChunkCount(), chunksOf(live)) << id;
    }
    for (auto& [id, r] : live)
        for (int x = r.min.x; x <= r.max.x; ++x)
            for (int z = r.min.z; z <= r.max.z; ++z) {
                // Boxes may overlap, so the expected ids come from all live boxes and not just the
                // one being walked.
                std::multiset<uint32_t> found, expected;
                hash.ForEachInCell({x, r.min.y, z}, [&](uint32_t other) { found.insert(other); });
                for (auto& [other, o] : live)
                    if (x >= o.min.x && x <= o.max.x && r.min.y >= o.min.y && r.min.y <= o.max.y &&
                        z >= o.min.z && z <= o.max.z)
                        expected.insert(other);
                ASSERT_EQ(found, expected) << Vector3Int(x, r.min.y, z);
            }

    // A body falling for ever through empty space holds one chunk, not a trail of them.
    SpatialHash falling;
    // Two cells tall, so it can straddle a chunk border: hence up to two chunks below, and two
    // entries.
    CellRange at{{0, 0, 0}, {0, 1, 0}};
    falling.Insert(1, at);
    for (int step = 0; step < 5000; ++step) {
        falling.Remove(1, at);
        at.min.y -= 3;
        at.max.y -= 3;
        falling.Insert(1, at);
    }
    EXPECT_LE(falling.ChunkCount(), 2u);
    EXPECT_EQ(falling.EntryCount(), 2u);
}

}  // namespace
}  // namespace vg
