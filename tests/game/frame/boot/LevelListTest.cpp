/*
 * Runs scene loads through real engine frames and checks how the level list and the loading screen
 * behave while a load is pending, done or failed. The list and the engine share one scene manager,
 * and a load moves on as frames run, so the tests start a load, look at the pending operation and
 * then run frames until it is gone. The screen watches the same list and turns the load's progress
 * into a fill amount, which the tests read back from a fake image.
 */
#include <gtest/gtest.h>

#include "engine/Engine.h"
#include "engine/core/Errors.h"
#include "game/frame/boot/LevelList.h"
#include "game/frame/boot/LoadingScreen.h"

namespace vg {
namespace {

// Takes the place of the bar's picture, so a test can read the last amount written without
// building a canvas. The screen gets only its address, so it must stay alive while frames run.
struct FakeFill : IFillImage {
    float amount = 0;
    int sets = 0;
    float FillAmount() const override { return amount; }
    void SetFillAmount(float a) override {
        amount = a;
        ++sets;
    }
};

class LevelListTest : public ::testing::Test {
protected:
    // Each scene's builder makes a single marker object, such as "in Sandbox", by which a test can
    // tell which scene is loaded. The builders run later, so they copy the name pointer, which
    // refers to a literal and stays valid.
    LevelListTest() {
        for (const char* name : {"MainMenu", "BedWars", "OnlyUp", "Sandbox", "Obby"})
            engine.Scenes().Register(name,
                                     [name](Scene& s) { s.CreateGameObject(std::string("in ") + name); });
    }
    Engine engine;
    // Must follow the engine, because members are built in this order and the list is made from
    // the engine's scene manager.
    LevelList levels{engine.Scenes()};
};

TEST_F(LevelListTest, LoadHoldsTheOperationUntilItCompletes) {
    levels.LoadSandbox();
    ASSERT_NE(levels.LoadingOperation(), nullptr);
    EXPECT_EQ(levels.LoadingOperation()->SceneName(), "Sandbox");
    // The limit of 20 frames turns a load that never completes into a failed check below instead
    // of an endless test.
    for (int i = 0; i < 20 && levels.LoadingOperation(); ++i)
        engine.RunFrame();
    EXPECT_EQ(levels.LoadingOperation(), nullptr);
    EXPECT_EQ(engine.Scenes().ActiveSceneName(), "Sandbox");
}

TEST_F(LevelListTest, ASecondLoadReplacesTheOperationAndTheFirstCompletionClearsIt) {
    levels.LoadObby();
    // Kept aside because the list answers with the newer operation once the second load begins.
    auto first = levels.LoadingOperation();
    levels.LoadBedWars();
    auto second = levels.LoadingOperation();
    EXPECT_NE(first, second);
    // Waits for the first operation alone. By now the list holds the second, yet the first one's
    // completion empties it.
    while (!first->IsDone())
        engine.RunFrame();
    EXPECT_EQ(levels.LoadingOperation(), nullptr);
    EXPECT_EQ(second->Completed.Count(), 0u);  // its handler went with the first completion
}

// A button that names a scene the game does not have must not leave the player behind a loading
// screen: the load runs its course and fails, naming the scene, and the list is idle again.
TEST_F(LevelListTest, AnUnknownSceneIsALoadThatFailsNamingIt) {
    // Gives the test a scene to lose: its marker object must be gone at the end.
    engine.Scenes().LoadScene("MainMenu");
    levels.LoadScene("NoSuchScene");
    ASSERT_NE(levels.LoadingOperation(), nullptr);
    for (int i = 0; i < 20 && levels.LoadingOperation(); ++i)
        engine.RunFrame();
    EXPECT_EQ(levels.LoadingOperation(), nullptr);
    ASSERT_TRUE(engine.Scenes().LastFailure());
    EXPECT_EQ(engine.Scenes().LastFailure()->scene, "NoSuchScene");
    // The quotes are part of the search, so the message has to quote the scene's name.
    EXPECT_NE(engine.Scenes().LastFailure()->error.find("'NoSuchScene'"), std::string::npos);
    EXPECT_EQ(engine.GetScene().Find("in MainMenu"), nullptr) << "the failure screen takes its place";
}

TEST_F(LevelListTest, LoadingScreenShowsTheChosenBackgroundAndABarThatNeverGoesBack) {
    Scene& scene = engine.GetScene();
    FakeFill fill;
    LoadingScreen::Parts parts;
    parts.levelList = &levels;
    parts.mainMenuBackground = scene.CreateGameObject("menu bg");
    parts.sandboxLevelBackground = scene.CreateGameObject("sandbox bg");
    parts.bedWarsLevelBackground = scene.CreateGameObject("bedwars bg");
    parts.onlyUpLevelBackground = scene.CreateGameObject("onlyup bg");
    parts.obbyLevelBackground = scene.CreateGameObject("obby bg");
    parts.progressBar = scene.CreateGameObject("bar");
    parts.progressBarImage = &fill;
    scene.DontDestroyOnLoad(parts.mainMenuBackground.Get());
    auto* screen = scene.CreateGameObject("loading")->AddComponent<LoadingScreen>(parts);
    // With no destination the screen falls back to the menu background, but keeps it and the bar
    // hidden until a load is under way.
    EXPECT_EQ(screen->CurrentBackground(), parts.mainMenuBackground.Get());  // no destination chosen
    EXPECT_FALSE(parts.mainMenuBackground->ActiveSelf());
    EXPECT_FALSE(parts.progressBar->ActiveSelf());

    // Two separate steps: this call tells the screen which background to use, and the next starts
    // the load that the screen follows through levelList.
    screen->LoadSandbox();
    levels.LoadSandbox();
    engine.RunFrame();
    EXPECT_TRUE(parts.sandboxLevelBackground->ActiveSelf());
    EXPECT_TRUE(parts.progressBar->ActiveSelf());
    EXPECT_FALSE(parts.mainMenuBackground->ActiveSelf());
    engine.RunFrame();
    float shown = fill.amount;
    EXPECT_GT(shown, 0.0f);
    EXPECT_EQ(screen->Progress(), shown);
}

TEST_F(LevelListTest, LoadingScreenBarIgnoresLowerProgress) {
    Scene& scene = engine.GetScene();
    FakeFill fill;
    LoadingScreen::Parts parts;
    parts.levelList = &levels;
    parts.progressBar = scene.CreateGameObject("bar");
    parts.progressBarImage = &fill;
    // The bar and the screen's holder are both kept across scene changes, so the same screen can
    // still be read if the first load finishes within the three frames.
    scene.DontDestroyOnLoad(parts.progressBar.Get());
    GameObject* holder = scene.CreateGameObject("loading");
    scene.DontDestroyOnLoad(holder);
    auto* screen = holder->AddComponent<LoadingScreen>(parts);
    levels.LoadObby();
    engine.RunFrames(3);
    float high = screen->Progress();
    // Without progress above zero the comparisons below would hold even for a bar that does fall
    // back.
    ASSERT_GT(high, 0.0f);
    levels.LoadObby();  // a fresh operation starts again from 0
    engine.RunFrame();
    EXPECT_EQ(screen->Progress(), high);
    EXPECT_EQ(fill.amount, high);
}

}  // namespace
}  // namespace vg
