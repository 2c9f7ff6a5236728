#include "game/blocks/GridMap.h"

#include <gtest/gtest.h>

#include <map>
#include <random>
#include <vector>

namespace vg {
namespace {

// Stand-ins for records: the map only carries them.
const GridBlock* Record(int i) {
    return reinterpret_cast<const GridBlock*>(static_cast<uintptr_t>(i + 1) * 8);
}

// Many inserts and erases over a crowded patch of cells (long probe runs, wrapping round the
// table, growing through it), checked against an ordered map after every step.
TEST(GridMapTest, AgreesWithAnOrderedMapThroughRandomInsertsAndErases) {
    GridMap map;
    std::map<Vector3Int, const GridBlock*> expected;
    std::mt19937 random(7);
    std::uniform_int_distribution<int> coordinate(-6, 6);
    for (int step = 0; step < 20000; ++step) {
        Vector3Int cell{coordinate(random), coordinate(random) / 3, coordinate(random)};
        if (random() % 3 == 0) {
            EXPECT_EQ(map.Erase(cell), expected.erase(cell) == 1) << step;
        } else {
            const bool fresh = !expected.contains(cell);
            if (fresh)
                expected[cell] = Record(step);
            EXPECT_EQ(map.Insert(cell, Record(step)), fresh) << step;
        }
        ASSERT_EQ(map.size(), expected.size()) << step;
        Vector3Int probe{coordinate(random), coordinate(random) / 3, coordinate(random)};
        auto it = expected.find(probe);
        EXPECT_EQ(map.Find(probe), it == expected.end() ? nullptr : it->second) << step;
    }
    std::map<Vector3Int, const GridBlock*> walked(map.begin(), map.end());
    EXPECT_EQ(walked, expected);
    for (const auto& [cell, record] : expected)
        EXPECT_EQ(map.Find(cell), record);
}

// The walk follows the order cells came in; a cell leaving hands its place to the last one. Two
// maps given the same calls walk alike.
TEST(GridMapTest, WalksInTheOrderCellsCameTheLastFillingAGap) {
    GridMap map;
    for (int i = 0; i < 5; ++i)
        map.Insert({i * 100, 0, 0}, Record(i));
    map.Erase({100, 0, 0});
    std::vector<int> xs;
    for (const auto& [cell, record] : map)
        xs.push_back(cell.x);
    EXPECT_EQ(xs, (std::vector<int>{0, 400, 200, 300}));
    EXPECT_EQ(map.Find({400, 0, 0}), Record(4));
    EXPECT_FALSE(map.contains({100, 0, 0}));
    EXPECT_FALSE(map.Erase({100, 0, 0}));
}

}  // namespace
}  // namespace vg
