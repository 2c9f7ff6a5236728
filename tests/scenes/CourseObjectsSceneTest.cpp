// The objects a course file makes are counted when it is read, so that a file that would make too
// many is refused before anything is built. The builder must make exactly what was counted.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/courses/CourseLayout.h"
#include "scenes/CourseScenes.h"
#include "tests/support/CourseSession.h"

namespace vg {
namespace {

class CourseObjectsSceneTest : public ::testing::Test {
protected:
    // Scene objects right after the course is built, with everything that every course shares.
    size_t Built(const CourseLayout& layout) {
        std::string name = "Counted" + std::to_string(++_scenes);
        session.engine.Scenes().Register(name, [this, layout](Scene& scene) {
            scenes::BuildCourseScene(scene, session.services, layout, false);
        });
        session.engine.Scenes().LoadScene(name);
        session.engine.RunFrame();
        return session.GetScene().ObjectCount();
    }

    test::CourseSession session;
    int _scenes = 0;
};

TEST_F(CourseObjectsSceneTest, TheBuilderMakesWhatTheLevelWasCountedFor) {
    CourseLayout plain;
    plain.source = "levels/counted.json";
    plain.spawn = Vector3(0.5f, 1, 0.5f);
    plain.boxes.push_back({"stone", Vector3Int(-4, 0, -4), Vector3Int(4, 0, 12)});
    const size_t base = Built(plain);

    struct Variant {
        const char* name;
        void (*add)(CourseLayout&);
    };
    const Variant variants[] = {
        // Inside the floor's groups of colliders, which the grid makes one per 4 x 4 x 4 cells.
        {"a box on the floor",
         [](CourseLayout& l) {
             l.boxes.push_back({"dirt", {0, 1, 0}, {3, 1, 3}});
         }},
        {"two checkpoints",
         [](CourseLayout& l) {
             l.checkpoints = {{{0, 1, 3}, {}}, {{0, 1, 6}, {0, 90, 0}}};
         }},
        {"a death zone",
         [](CourseLayout& l) {
             l.deathZones = {{{-4, -3, -4}, {4, -3, 4}}};
         }},
        {"a trap three cells by two",
         [](CourseLayout& l) {
             l.traps = {{{{-1, 1, 4}, {1, 1, 5}}}};
         }},
        {"a one-cell trap and a long one",
         [](CourseLayout& l) {
             l.traps = {{{{2, 1, 2}, {2, 1, 2}}}, {{{-3, 1, 9}, {-3, 2, 0}}}};
         }},
        {"two trampolines",
         [](CourseLayout& l) {
             l.trampolines = {{{1, 1, 1}, 15}, {{-2, 1, 8}, 20}};
         }},
        {"a finish",
         [](CourseLayout& l) {
             l.finish = CourseVolume{{-2, 1, 12}, {2, 3, 12}};
         }},
    };
    for (const Variant& v : variants) {
        CourseLayout layout = plain;
        v.add(layout);
        EXPECT_EQ(static_cast<long long>(Built(layout) - base), layout.ObjectCount() - plain.ObjectCount())
            << v.name;
    }
}

}  // namespace
}  // namespace vg
