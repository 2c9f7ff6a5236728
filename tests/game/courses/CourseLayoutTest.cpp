/*
 * Checks how a level's JSON text becomes a CourseLayout, and how a bad level is refused with a
 * DataError that names the file. Levels are written to a temporary directory and loaded, then
 * either the fields or the message of the fault are compared. Limits are approached from both
 * sides: a coordinate of 4096 is read and 4097 refused, and object totals are tried at the limit
 * and just over it. The last test loads two courses from the assets and also checks a trampoline's
 * jump force.
 */
#include "game/courses/CourseLayout.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "engine/core/Errors.h"
#include "engine/services/Assets.h"
#include "game/courses/TrampolineTrigger.h"
#include "tests/support/TempDir.h"

namespace vg {
namespace {

// The message of the fault the level written to path is refused with, or "" when it is read.
std::string FaultOf(const std::string& path, const std::string& text) {
    test::WriteFile(path, text);
    try {
        LoadCourseLayout(path);
    } catch (const DataError& e) {
        return e.what();
    }
    // An accepted level gives an empty message, in which no path is found, so the callers' checks
    // fail for it too. An exception of another type is not caught here and fails the test by
    // itself.
    return "";
}

TEST(CourseLayoutTest, ReadsSpawnYawAndBoxes) {
    test::TempDir dir;
    std::string path = dir / "course.json";
    test::WriteFile(path, R"({"spawn": [0.5, 2, -0.5], "spawnYaw": -90,
        "boxes": [{"block": "stone", "from": [3, 0, -4096], "to": [-3, 0, 4096]}]})");
    CourseLayout layout = LoadCourseLayout(path);
    EXPECT_EQ(layout.source, path);
    EXPECT_EQ(layout.spawn, Vector3(0.5f, 2, -0.5f));
    EXPECT_EQ(layout.spawnYaw, -90);
    ASSERT_EQ(layout.boxes.size(), 1u);
    // Both corners belong to the box and may come in either order: x runs from -3 to 3, 7 cells, y
    // is one cell, and z runs from -4096 to 4096, 8193 cells.
    EXPECT_EQ(layout.boxes[0].CellCount(), 7 * 8193);
}

// Every fault names the level file, and the entry when an entry is at fault.
TEST(CourseLayoutTest, HostileNumbersAndOversizedBoxesAreRefusedBeforeAnythingIsBuilt) {
    struct Case {
        std::string text;
        const char* fault;
    };
    const std::string box = R"({"block": "stone", "from": [0, 0, 0], "to": [1, 1, 1]})";
    // 8193 cells along each side, at two objects a cell, give 1099914330114 objects. With the 16
    // of the eight-cell box before it the total is the 1099914330130 in the message, far beyond 32
    // bits.
    const std::string hugeBox =
        R"({"block": "stone", "from": [-4096, -4096, -4096], "to": [4096, 4096, 4096]})";
    // 1000 by 500 cells make exactly 1000000 objects, the most allowed, so the slab itself passes
    // and the 16 objects of the next box give 1000016.
    const std::string slab = R"({"block": "stone", "from": [0, 0, 0], "to": [999, 0, 499]})";
    // This tail also closes the level's outer brace, so the cases put it after an object left
    // open.
    const std::string boxes = R"(, "boxes": [)" + box + "]}";
    // 1e400 does not fit a double and is stopped by the JSON parser, so its message differs.
    // 1e300, -1e39 and -3.5e38 fit a double but not a float, so the range has to be checked before
    // narrowing. 1e10 is a whole value, but its exponent form makes it a floating-point number in
    // the parser, and it gets the whole-number message.
    const Case cases[] = {
        {R"({"spawn": [1e300, 0, 0])" + boxes, "\"spawn\" 1e+300 is out of range"},
        {R"({"spawn": [0, -1e39, 0])" + boxes, "\"spawn\" -1e+39 is out of range"},
        {R"({"spawn": [0, 0, 4097])" + boxes, "\"spawn\" 4097 is out of range"},
        {R"({"spawn": [0, 0, 1e400])" + boxes, "number overflow"},
        {R"({"spawn": [0, 0, 0], "spawnYaw": 1e300)" + boxes, "\"spawnYaw\" 1e+300 is out of range"},
        {R"({"spawn": [0, 0, 0], "spawnYaw": -3.5e38)" + boxes, "\"spawnYaw\" -3.5e+38 is out of range"},
        {R"({"spawn": [0, 0, 0], "spawnYaw": 361)" + boxes, "\"spawnYaw\" 361 is out of range"},
        {R"({"spawn": [0, 0, 0], "boxes": [)" + box + "," + hugeBox + "]}",
         "boxes[1]: the course would make 1099914330130 objects (block cells, spikes, gates, pads and "
         "volumes), "
         "more than the 1000000"},
        {R"({"spawn": [0, 0, 0], "boxes": [)" + slab + "," + box + "]}",
         "boxes[1]: the course would make 1000016 objects"},
        {R"({"spawn": [0, 0, 0], "boxes": [)" + box +
             R"(, {"block": "stone", "from": [0, 0, 4097], "to": [0, 0, 0]}]})",
         "boxes[1].from: coordinate out of range"},
        {R"({"spawn": [0, 0, 0], "boxes": [{"block": "stone", "from": [0, 0, 1e10], "to": [0, 0, 0]}]})",
         "boxes[0].from: expected three whole numbers"},
    };
    test::TempDir dir;
    std::string path = dir / "level.json";
    for (const Case& c : cases) {
        std::string message = FaultOf(path, c.text);
        EXPECT_NE(message.find(path), std::string::npos) << "accepted or unnamed: " << c.text << "\n"
                                                         << message;
        EXPECT_NE(message.find(c.fault), std::string::npos) << message;
    }
}

// Whatever a level makes counts against one limit: a trap's spikes, a gate's pole and flag, a pad's
// panel, as much as its block cells. Each case is refused at the entry that crosses the limit,
// before anything is built, however small the entry looks in the file.
TEST(CourseLayoutTest, EveryObjectALevelMakesCountsAgainstOneLimit) {
    // A floor making `objects` objects (two a cell), the rest of the limit left for the other entries.
    auto floor = [](long long objects) {
        // Full rows of 1000 cells go into one box and the remainder into a strip at y = -1, where
        // it shares no cells with them. For 999990 objects there are 499995 cells, so 499 rows and
        // a strip of 995. An odd count would lose one object to the division, so the callers pass
        // even ones.
        long long cells = objects / 2, rows = cells / 1000, rest = cells % 1000;
        std::vector<std::string> boxes;
        if (rows)
            boxes.push_back(R"({"block": "stone", "from": [0, 0, 0], "to": [999, 0, )" +
                            std::to_string(rows - 1) + "]}");
        if (rest)
            boxes.push_back(R"({"block": "stone", "from": [0, -1, 0], "to": [)" + std::to_string(rest - 1) +
                            ", -1, 0]}");
        std::string text = R"({"spawn": [0.5, 1, 0.5], "boxes": [)";
        for (size_t i = 0; i < boxes.size(); ++i)
            text += (i ? ", " : "") + boxes[i];
        // The object is left open for the caller to add further lists and the closing brace.
        return text + "]";
    };
    const long long limit = MaxCourseObjects;
    struct Case {
        std::string text;
        const char* entry;
        long long objects;
    };
    const std::string fourCheckpoints =
        R"(, "checkpoints": [{"at": [0, 1, 0]}, {"at": [0, 1, 1]}, {"at": [0, 1, 2]}, {"at": [0, 1, 3]}])";
    // The totals use one price per kind: a checkpoint 3, a trampoline 14, a trap 1 plus 4 a cell,
    // and a death zone 1 even with 100 cells. In the third case the floor leaves room for 10,
    // three checkpoints take 9 and the fourth brings the total to limit + 2, so checkpoints[3] is
    // named. The finish of 2 by 2 by 1 cells adds 4.
    const Case cases[] = {
        // 8193 x 8193 cells of floor, two rows of spikes across each: 2.7 * 10^8 objects from one entry.
        {floor(16) + R"(, "traps": [{"from": [-4096, 1, -4096], "to": [4096, 1, 4096]}]})", "traps[0]",
         16 + 1 + 8193LL * 8193 * 4},
        // Small in the file, but a quarter of a million cells of floor at four spikes a cell.
        {floor(16) +
             R"(, "traps": [{"from": [0, 1, 0], "to": [0, 1, 0]}, {"from": [0, 1, 0], "to": [499, 1, 499]}]})",
         "traps[1]", 16 + 5 + 1 + 500LL * 500 * 4},
        {floor(limit - 10) + fourCheckpoints + "}", "checkpoints[3]", limit - 10 + 12},
        {floor(limit - 12) + R"(, "trampolines": [{"at": [0, 1, 0]}]})", "trampolines[0]", limit - 12 + 14},
        {floor(limit - 2) + R"(, "finish": {"from": [0, 1, 0], "to": [1, 2, 0]}})", "finish", limit + 2},
        {floor(limit) + R"(, "deathZones": [{"from": [0, -5, 0], "to": [9, -5, 9]}]})", "deathZones[0]",
         limit + 1},
    };
    test::TempDir dir;
    std::string path = dir / "level.json";
    for (const Case& c : cases) {
        std::string expected =
            path + ": " + c.entry + ": the course would make " + std::to_string(c.objects) + " objects";
        std::string message = FaultOf(path, c.text);
        EXPECT_NE(message.find(expected), std::string::npos) << message << "\nexpected " << expected;
    }
    // Up to the limit itself the level is read, and counted as it will be built.
    test::WriteFile(path, floor(limit - 4 - 3 - 14 - 1) + R"(, "checkpoints": [{"at": [0, 1, 0]}],
        "trampolines": [{"at": [2, 1, 2]}], "deathZones": [{"from": [0, -5, 0], "to": [0, -5, 0]}],
        "finish": {"from": [0, 1, 0], "to": [1, 2, 0]}})");
    // The floor leaves 22 objects free: 4 for the finish, 3 for the checkpoint, 14 for the
    // trampoline and 1 for the death zone. The total is then exactly the limit, which is still
    // accepted.
    EXPECT_EQ(LoadCourseLayout(path).ObjectCount(), limit);
}

// A fragment without the outer braces, giving a spawn and a floor of 4 by 4 cells; whatever is
// appended has to begin with a comma.
const std::string Floor =
    R"("spawn": [0.5, 1, 0.5], "boxes": [{"block": "stone", "from": [0, 0, 0], "to": [3, 0, 3]}])";

class CourseObjectsLayoutTest : public ::testing::Test {
protected:
    std::string Write(const std::string& body) {
        std::string path = (dir.Path() / "course.json").string();
        // The stream is a temporary, closed at the end of this statement, so the file is complete
        // before its path is returned. Each call overwrites the same course.json.
        std::ofstream(path) << "{" << Floor << body << "}";
        return path;
    }
    test::TempDir dir;
};

TEST_F(CourseObjectsLayoutTest, ReadsTheCourseObjectsBesideTheBlocks) {
    CourseLayout layout = LoadCourseLayout(Write(R"(,
        "checkpoints": [{"at": [1, 1, 2], "cameraRotate": [10, 90, 0]}, {"at": [0, 1, 0]}],
        "deathZones": [{"from": [0, -5, 0], "to": [3, -5, 3]}],
        "traps": [{"from": [0, 1, 1], "to": [2, 1, 1], "damage": 20, "delay": 0.5}, {"from": [0, 1, 3], "to": [0, 1, 3]}],
        "trampolines": [{"at": [2, 1, 2], "force": 17.5}, {"at": [3, 1, 3]}],
        "finish": {"from": [0, 1, 3], "to": [3, 3, 3]})"));
    ASSERT_EQ(layout.checkpoints.size(), 2u);
    EXPECT_EQ(layout.checkpoints[0].at, Vector3Int(1, 1, 2));
    EXPECT_EQ(layout.checkpoints[0].cameraRotate, Vector3(10, 90, 0));
    EXPECT_EQ(layout.checkpoints[1].cameraRotate, Vector3(0, 0, 0));
    ASSERT_EQ(layout.deathZones.size(), 1u);
    ASSERT_EQ(layout.traps.size(), 2u);
    EXPECT_EQ(layout.traps[0].damage, 20);
    EXPECT_FLOAT_EQ(layout.traps[0].delay, 0.5f);
    EXPECT_EQ(layout.traps[1].damage, 10);
    ASSERT_EQ(layout.trampolines.size(), 2u);
    EXPECT_FLOAT_EQ(layout.trampolines[0].force, 17.5f);
    EXPECT_FLOAT_EQ(layout.trampolines[1].force, TrampolineTrigger::DefaultJumpForce);
    ASSERT_TRUE(layout.finish.has_value());
    EXPECT_EQ(layout.finish->Max(), Vector3Int(3, 3, 3));
    // A file of blocks alone is still a course.
    EXPECT_TRUE(LoadCourseLayout(Write("")).checkpoints.empty());
}

TEST_F(CourseObjectsLayoutTest, BadCourseObjectsNameTheFileAndTheEntry) {
    struct Case {
        const char* body;
        const char* where;
    };
    // 1e999 fails in the parser, before any entry is looked at, so that case expects the general
    // message and no entry name.
    for (Case c :
         {Case{R"(, "checkpoints": {"at": [0, 1, 0]})", "\"checkpoints\" must be a list"},
          Case{R"(, "checkpoints": [{"at": [0, 1, 0]}, {"cameraRotate": [0, 0, 0]}])", "checkpoints[1]"},
          Case{R"(, "checkpoints": [{"at": [0, 1, 0], "cameraRotate": [0, 1e999, 0]}])", "Malformed JSON"},
          Case{R"(, "checkpoints": [{"at": [0, 1, 0], "cameraRotate": [0, 400, 0]}])",
               "checkpoints[0].cameraRotate"},
          Case{R"(, "traps": [{"from": [0, 1, 0], "to": [0, 1, 0], "damage": -4}])", "traps[0].damage"},
          Case{R"(, "traps": [{"from": [0, 1, 0], "to": [0, 1.5, 0]}])", "traps[0].to"},
          Case{R"(, "trampolines": [{"at": [0, 1, 0], "force": -5}])", "trampolines[0].force"},
          Case{R"(, "trampolines": [{"at": [0, 1, 0], "force": "high"}])", "trampolines[0].force"},
          Case{R"(, "deathZones": [7])", "deathZones[0]"},
          Case{R"(, "finish": {"from": [0, 1, 0]})", "finish"}, Case{R"(, "spawnYaw": 1e38)", "spawnYaw"}}) {
        std::string path = Write(c.body);
        try {
            LoadCourseLayout(path);
            ADD_FAILURE() << "accepted " << c.body;
        } catch (const DataError& e) {
            std::string message = e.what();
            EXPECT_NE(message.find(path), std::string::npos) << message;
            EXPECT_NE(message.find(c.where), std::string::npos) << message;
        }
    }
}

TEST_F(CourseObjectsLayoutTest, TheGameCoursesLoadAndAJumpForceIsNeverNegative) {
    for (const char* course : {"levels/obby.json", "levels/onlyup.json"}) {
        CourseLayout layout = LoadCourseLayout(AssetPath(course));
        EXPECT_GE(layout.checkpoints.size(), 5u) << course;
        EXPECT_FALSE(layout.trampolines.empty()) << course;
        EXPECT_TRUE(layout.finish.has_value()) << course;
    }
    TrampolineTrigger trampoline;
    EXPECT_THROW(trampoline.ChangeJumpForce(-0.5f), ArgumentOutOfRangeException);
    // The refused change must leave the force at its starting 15; zero, the edge of the range, is
    // accepted.
    EXPECT_FLOAT_EQ(trampoline.CurrentJumpForce(), 15);
    trampoline.ChangeJumpForce(0);
    EXPECT_FLOAT_EQ(trampoline.CurrentJumpForce(), 0);
}

}  // namespace
}  // namespace vg
