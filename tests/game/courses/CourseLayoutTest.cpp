#include "game/courses/CourseLayout.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/core/Errors.h"
#include "tests/engine/services/TempDir.h"

namespace vg {
namespace {

TEST(CourseLayoutTest, ReadsSpawnYawAndBoxes) {
    testing::TempDir dir;
    std::string path = dir / "course.json";
    testing::WriteFile(path, R"({"spawn": [0.5, 2, -0.5], "spawnYaw": -90,
        "boxes": [{"block": "stone", "from": [3, 0, -4096], "to": [-3, 0, 4096]}]})");
    CourseLayout layout = LoadCourseLayout(path);
    EXPECT_EQ(layout.source, path);
    EXPECT_EQ(layout.spawn, Vector3(0.5f, 2, -0.5f));
    EXPECT_EQ(layout.spawnYaw, -90);
    ASSERT_EQ(layout.boxes.size(), 1u);
    EXPECT_EQ(layout.boxes[0].CellCount(), 7 * 8193);
}

// Every fault names the level file, and the entry when an entry is at fault.
TEST(CourseLayoutTest, HostileNumbersAndOversizedBoxesAreRefusedBeforeAnythingIsBuilt) {
    struct Case {
        std::string text;
        const char* fault;
    };
    const std::string box = R"({"block": "stone", "from": [0, 0, 0], "to": [1, 1, 1]})";
    const std::string hugeBox =
        R"({"block": "stone", "from": [-4096, -4096, -4096], "to": [4096, 4096, 4096]})";
    const std::string slab = R"({"block": "stone", "from": [0, 0, 0], "to": [999, 0, 999]})";
    const std::string boxes = R"(, "boxes": [)" + box + "]}";
    const Case cases[] = {
        {R"({"spawn": [1e300, 0, 0])" + boxes, "\"spawn\" 1e+300 is out of range"},
        {R"({"spawn": [0, -1e39, 0])" + boxes, "\"spawn\" -1e+39 is out of range"},
        {R"({"spawn": [0, 0, 4097])" + boxes, "\"spawn\" 4097 is out of range"},
        {R"({"spawn": [0, 0, 1e400])" + boxes, "number overflow"},
        {R"({"spawn": [0, 0, 0], "spawnYaw": 1e300)" + boxes, "\"spawnYaw\" 1e+300 is out of range"},
        {R"({"spawn": [0, 0, 0], "spawnYaw": -3.5e38)" + boxes, "\"spawnYaw\" -3.5e+38 is out of range"},
        {R"({"spawn": [0, 0, 0], "spawnYaw": 361)" + boxes, "\"spawnYaw\" 361 is out of range"},
        {R"({"spawn": [0, 0, 0], "boxes": [)" + box + "," + hugeBox + "]}",
         "boxes[1]: the course would hold 549957165065 cells, more than the 4000000"},
        {R"({"spawn": [0, 0, 0], "boxes": [)" + slab + "," + slab + "," + slab + "," + slab + "," + box +
             "]}",
         "boxes[4]: the course would hold 4000008 cells"},
        {R"({"spawn": [0, 0, 0], "boxes": [)" + box +
             R"(, {"block": "stone", "from": [0, 0, 4097], "to": [0, 0, 0]}]})",
         "boxes[1].from: coordinate out of range"},
        {R"({"spawn": [0, 0, 0], "boxes": [{"block": "stone", "from": [0, 0, 1e10], "to": [0, 0, 0]}]})",
         "boxes[0].from: expected three whole numbers"},
    };
    testing::TempDir dir;
    std::string path = dir / "level.json";
    for (const Case& c : cases) {
        testing::WriteFile(path, c.text);
        try {
            LoadCourseLayout(path);
            ADD_FAILURE() << "accepted " << c.text;
        } catch (const DataError& e) {
            std::string message = e.what();
            EXPECT_NE(message.find(path), std::string::npos) << message;
            EXPECT_NE(message.find(c.fault), std::string::npos) << message;
        }
    }
}

}  // namespace
}  // namespace vg
