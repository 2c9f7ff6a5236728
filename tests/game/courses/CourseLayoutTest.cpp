// Course level files: the course objects they place and the errors that name the file and entry.
#include <gtest/gtest.h>

#include <fstream>

#include "engine/core/Errors.h"
#include "engine/services/Assets.h"
#include "game/courses/CourseLayout.h"
#include "game/courses/TrampolineTrigger.h"
#include "tests/engine/services/TempDir.h"

namespace vg {
namespace {

const std::string Floor =
    R"("spawn": [0.5, 1, 0.5], "boxes": [{"block": "stone", "from": [0, 0, 0], "to": [3, 0, 3]}])";

class CourseLayoutTest : public ::testing::Test {
protected:
    std::string Write(const std::string& body) {
        std::string path = (dir.Path() / "course.json").string();
        std::ofstream(path) << "{" << Floor << body << "}";
        return path;
    }
    testing::TempDir dir;
};

TEST_F(CourseLayoutTest, ReadsTheCourseObjectsBesideTheBlocks) {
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

TEST_F(CourseLayoutTest, BadCourseObjectsNameTheFileAndTheEntry) {
    struct Case {
        const char* body;
        const char* where;
    };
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

TEST_F(CourseLayoutTest, TheGameCoursesLoadAndAJumpForceIsNeverNegative) {
    for (const char* course : {"levels/obby.json", "levels/onlyup.json"}) {
        CourseLayout layout = LoadCourseLayout(AssetPath(course));
        EXPECT_GE(layout.checkpoints.size(), 5u) << course;
        EXPECT_FALSE(layout.trampolines.empty()) << course;
        EXPECT_TRUE(layout.finish.has_value()) << course;
    }
    TrampolineTrigger trampoline;
    EXPECT_THROW(trampoline.ChangeJumpForce(-0.5f), ArgumentOutOfRangeException);
    EXPECT_FLOAT_EQ(trampoline.CurrentJumpForce(), 15);
    trampoline.ChangeJumpForce(0);
    EXPECT_FLOAT_EQ(trampoline.CurrentJumpForce(), 0);
}

}  // namespace
}  // namespace vg
