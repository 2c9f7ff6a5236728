// F3 flips the statistics overlay, pressed in the window or played by an input script.
#include "app/StatsToggle.h"

#include <gtest/gtest.h>

#include "engine/Engine.h"
#include "engine/input/InputScript.h"
#include "engine/render/null/WindowNull.h"

namespace vg {
namespace {

TEST(StatsToggleTest, EachF3FromAnInputScriptFlipsTheOverlay) {
    Engine engine;
    WindowNull window(1280, 720);
    InputScript script = InputScript::Parse("0.1 key tap F3\n0.5 key tap F3\n0.9 key tap F3\n", "stats.txt");
    engine.GetInput().AddFeed(&script);
    app::StatsToggle toggle(engine.GetInput(), window);
    engine.AddSystem(&toggle);
    for (bool visible : {true, false, true}) {
        engine.RunFrames(24);
        EXPECT_EQ(window.StatsVisible(), visible);
    }
    engine.GetInput().RemoveFeed(&script);
}

}  // namespace
}  // namespace vg
