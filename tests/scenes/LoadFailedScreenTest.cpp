/*
 * Makes a scene's builder throw and drives the failure screen that takes its place. The screen's
 * builder is set before the load, so the thrown message reaches it in the SceneLoadFailure and has
 * to come out word for word as text. The menu callback only counts, so the closing check of 1
 * fails on a press that is lost as well as on one that fires twice. Each input mode gets an engine
 * of its own.
 */
#include "scenes/LoadFailedScreen.h"

#include <gtest/gtest.h>

#include "engine/Engine.h"
#include "engine/core/Errors.h"
#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace vg {
namespace {

// A level that fails to build shows its error and takes the player back to the menu, by mouse or touch.
TEST(LoadFailedScreenTest, TheErrorIsOnScreenAndTheButtonLeadsBackToTheMenu) {
    for (bool touch : {false, true}) {
        SCOPED_TRACE(touch ? "touch" : "mouse");
        Engine engine;
        engine.GetInput().SetMouseActsAsTouch(touch);
        engine.Events().SetScreenSize({1280, 720});
        int toMenu = 0;
        engine.Scenes().SetFailureScreen([&](Scene& scene, const SceneLoadFailure& failure) {
            scenes::BuildLoadFailedScreen(scene, failure, [&] { ++toMenu; });
        });
        engine.Scenes().Register("Obby", [](Scene&) {
            throw DataError("assets/levels/obby.json: boxes[3]: No block kind 'grasss'");
        });
        Log::SetEcho(false);
        engine.Scenes().LoadScene("Obby");
        Log::SetEcho(true);
        engine.RunFrames(2);

        Scene& scene = engine.GetScene();
        GameObject* error = scene.Find("Error");
        ASSERT_NE(error, nullptr);
        EXPECT_EQ(error->GetComponent<Text>()->GetText(),
                  "assets/levels/obby.json: boxes[3]: No block kind 'grasss'");
        GameObject* button = scene.Find("MenuButton");
        ASSERT_NE(button, nullptr);
        Vector2 at = button->GetComponent<RectTransform>()->ScreenRect().Center();
        Input& input = engine.GetInput();
        // The finger stays down over a frame, while the mouse goes down and up before the next
        // frame runs, so a click shorter than a frame has to count too.
        if (touch) {
            input.TouchBegan(0, at);
            engine.RunFrame();
            input.TouchEnded(0, at);
        } else {
            input.MoveMouseTo(at);
            input.SetMouseButton(0, true);
            input.SetMouseButton(0, false);
        }
        engine.RunFrames(2);
        EXPECT_EQ(toMenu, 1);
    }
}

}  // namespace
}  // namespace vg
