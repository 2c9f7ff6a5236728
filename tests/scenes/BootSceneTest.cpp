/*
 * Follows start-up from the boot scene to the hub by running a whole engine frame by frame and
 * inspecting the scene and the UI draw list. BootRun prepares the engine and loads the boot scene;
 * one test then watches each loading frame, while the other runs on to the hub and checks what is
 * there.
 */
#include <gtest/gtest.h>

#include "engine/Engine.h"
#include "engine/scene/Scene.h"
#include "engine/ui/RectTransform.h"
#include "game/frame/audio/PauseAudioOnUnfocus.h"
#include "game/frame/boot/LevelList.h"
#include "game/frame/boot/LoadingScreen.h"
#include "game/frame/components/SlicedFilledImage.h"
#include "scenes/GameSession.h"
#include "scenes/SceneCatalogue.h"

namespace vg {
namespace {

// The start-up scene composed as the app composes it, headless.
struct BootRun {
    // The members exist by now, so the session is already set up over the engine when the scene
    // loads. The size must match the one FullScreenQuads compares with.
    BootRun() {
        engine.Events().SetScreenSize({1280, 720});
        engine.Scenes().LoadScene(scenes::BootScene);
    }
    // Quads covering the whole window, in the loading screen's colours.
    int FullScreenQuads() {
        int n = 0;
        // A quad counts only if both corners match exactly.
        for (const UiBatch& b : engine.Context().uiDrawList->batches)
            for (const UiQuad& q : b.quads)
                n += q.min == Vector2{0, 0} && q.max == Vector2{1280, 720};
        return n;
    }

    // Declared first because the session is built from it, and the level list from the session.
    Engine engine;
    GameSession game{engine};
    LevelList& levelList = game.Levels();
};

TEST(BootSceneTest, TheLoadingScreenShowsTheHubBackgroundAndAGrowingBarUntilTheHubIsIn) {
    BootRun run;
    auto* screen = run.engine.GetScene().FindObjectOfType<LoadingScreen>();
    ASSERT_NE(screen, nullptr);
    auto* fill = run.engine.GetScene().FindObjectOfType<SlicedFilledImage>(true);
    ASSERT_NE(fill, nullptr);
    run.engine.RunFrame();
    // The boot routine asked for the hub: the hub's background and the bar are up.
    ASSERT_NE(run.levelList.LoadingOperation(), nullptr);
    EXPECT_EQ(screen->CurrentBackground()->Name(), "MainMenuBackground");
    // Below any real fill, so a first amount of 0 passes.
    float last = -1;
    int framesShown = 0;
    while (run.levelList.LoadingOperation() && framesShown < 20) {
        run.engine.RunFrame();
        // The load can end inside the frame just run; that frame is not checked as a loading one.
        if (!run.levelList.LoadingOperation())
            break;
        ++framesShown;
        EXPECT_EQ(run.FullScreenQuads(), 1);
        EXPECT_GE(fill->FillAmount(), last);
        last = fill->FillAmount();
    }
    EXPECT_GT(framesShown, 0);
    EXPECT_GT(last, 0.0f);
    EXPECT_EQ(run.engine.Scenes().ActiveSceneName(), "MainMenu");
    run.engine.RunFrame();
    EXPECT_EQ(run.FullScreenQuads(), 0);
}

TEST(BootSceneTest, TheStartUpSceneLeavesOnePauseOnUnfocusAndTheHubBringsItsLoadingScreen) {
    BootRun run;
    // The cap stops a load that never ends; the assertion below then reports it.
    for (int i = 0; i < 30 && run.engine.Scenes().ActiveSceneName() != "MainMenu"; ++i)
        run.engine.RunFrame();
    ASSERT_EQ(run.engine.Scenes().ActiveSceneName(), "MainMenu");
    run.engine.RunFrame();
    Scene& scene = run.engine.GetScene();
    EXPECT_EQ(scene.FindObjectsOfType<PauseAudioOnUnfocus>(true).size(), 1u);
    EXPECT_NE(scene.FindObjectOfType<LoadingScreen>(true), nullptr);
}

}  // namespace
}  // namespace vg
