/*
 * Runs the boot scene in an engine with a game session and checks what it sets going: analytics,
 * the language and the load of the hub. The dependency check answers from another thread, so the
 * tests run a frame to start it, join the thread, and run at least one more frame before looking
 * for its result.
 */
#include <gtest/gtest.h>

#include "engine/Engine.h"
#include "engine/core/Log.h"
#include "engine/services/AnalyticsStandIns.h"
#include "engine/services/Localization.h"
#include "game/frame/boot/Boot.h"
#include "game/frame/boot/LevelList.h"
#include "scenes/BootScene.h"
#include "scenes/GameSession.h"

namespace vg {
namespace {

// Members are built in declaration order: the session needs the engine, and the references are
// taken from the session. The Boot lambda captures this, so the fixture has to stay at one
// address.
struct BootFixture {
    explicit BootFixture(DependencyStatus answer) : game(engine, Options(answer)) {
        engine.Scenes().Register("Boot", [this](Scene& s) { scenes::BuildBootScene(s, game.Services()); });
        engine.Scenes().Register("MainMenu", [](Scene& s) { s.CreateGameObject("hub"); });
        engine.Scenes().LoadScene("Boot");
    }
    static GameSessionOptions Options(DependencyStatus answer) {
        GameSessionOptions options;
        options.analyticsAnswer = answer;
        // The fixture registers its own Boot and a MainMenu of a single object instead.
        options.sceneCatalogue = false;
        return options;
    }
    Engine engine;
    GameSession game;
    LevelList& levels = game.Levels();
    Localization& localization = game.GetLocalization();
    SecondAnalyticsService& secondAnalytics = game.SecondAnalytics();
    MobileAnalyticsService& mobileAnalytics = game.MobileAnalytics();
};

TEST(BootTest, StartsAnalyticsSetsEnglishAndLoadsTheHub) {
    BootFixture boot(DependencyStatus::Available);
    // Starting from Russian shows that boot itself sets English.
    boot.localization.SetLanguage("Language/Russian");
    boot.engine.RunFrame();
    EXPECT_TRUE(boot.mobileAnalytics.Activated());
    EXPECT_EQ(boot.localization.CurrentLanguage(), "Language/English");
    ASSERT_NE(boot.levels.LoadingOperation(), nullptr);
    EXPECT_EQ(boot.levels.LoadingOperation()->SceneName(), "MainMenu");

    // The check answers off the main thread, but its result is applied only at a frame start.
    boot.secondAnalytics.Join();
    EXPECT_FALSE(boot.secondAnalytics.CollectionEnabled());
    // The queued answer needs one frame start; the further frames let the scene load finish too.
    for (int i = 0; i < 10; ++i)
        boot.engine.RunFrame();
    EXPECT_TRUE(boot.secondAnalytics.CollectionEnabled());
    EXPECT_EQ(boot.engine.Scenes().ActiveSceneName(), "MainMenu");
}

TEST(BootTest, AFailedDependencyCheckIsLoggedAndCollectionStaysOff) {
    // Capturing starts before the fixture exists, so that nothing logged during start-up is
    // missed.
    LogCapture log;
    BootFixture boot(DependencyStatus::UnavailableMissing);
    boot.engine.RunFrame();
    boot.secondAnalytics.Join();
    boot.engine.RunFrame();
    EXPECT_FALSE(boot.secondAnalytics.CollectionEnabled());
    EXPECT_TRUE(log.Contains(std::string("Could not resolve all analytics dependencies: ") +
                                 DependencyStatusName(DependencyStatus::UnavailableMissing),
                             LogLevel::Error));
}

}  // namespace
}  // namespace vg
