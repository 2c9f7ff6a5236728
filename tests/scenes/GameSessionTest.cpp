// A game session installs what a running game shares while it lives and leaves nothing behind.
#include "scenes/GameSession.h"

#include <gtest/gtest.h>

#include "engine/Engine.h"
#include "engine/audio/AudioDeviceNull.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Errors.h"
#include "engine/scene/Scene.h"
#include "engine/services/SettingsStoreMemory.h"
#include "game/frame/audio/PauseAudio.h"
#include "game/frame/settings/SaveFacade.h"
#include "scenes/SceneCatalogue.h"

namespace vg {
namespace {

// The inner block sets the session's lifetime. Engine, store and audio are declared outside it,
// both to outlive the session that points at them and to be examined once it has gone.
TEST(GameSessionTest, InstallsTheSharedPiecesWhileItLivesAndTakesThemOutWhenItGoes) {
    Engine engine;
    SettingsStoreMemory store;
    AudioDeviceNull device;
    AudioSystem audio(&device);
    {
        GameSessionOptions options;
        options.store = &store;
        options.audio = &audio;
        options.controls = ControlScheme::Touch;
        GameSession session(engine, options);

        SaveFacade::SetInt("level", 3);
        EXPECT_EQ(store.GetInt("level", 0), 3) << "the settings store is behind SaveFacade";
        EXPECT_EQ(engine.Context().localization, &session.GetLocalization());
        PauseAudio::Pause();
        EXPECT_TRUE(audio.Paused()) << "the audio facades reach the given audio";
        // Needed for the check after the block: audio left paused here would still be paused
        // there, whatever the facade did.
        PauseAudio::Unpause();
        for (const char* scene : {scenes::BootScene, "MainMenu", "Sandbox", "Obby", "OnlyUp"})
            EXPECT_TRUE(engine.Scenes().Has(scene)) << scene;
        GameServices& services = session.Services();
        EXPECT_EQ(services.engine, &engine);
        EXPECT_EQ(services.levelList, &session.Levels());
        EXPECT_EQ(services.items, &session.Items());
        EXPECT_EQ(services.controls, ControlScheme::Touch);
        EXPECT_NE(services.playerTemplate, nullptr);
        EXPECT_EQ(services.sounds, nullptr) << "sounds only when asked for";
        // Made in the scene that is current while the session lives, to show that its end replaces
        // or empties that scene.
        engine.GetScene().CreateGameObject("left over");
    }
    EXPECT_EQ(engine.GetScene().Find("left over"), nullptr) << "no scene outlives the session";
    EXPECT_EQ(engine.Context().localization, nullptr);
    // With no store behind it the facade throws, even though a default value was passed.
    EXPECT_THROW(SaveFacade::GetInt("level", 0), InvalidOperationException);
    // This call must have no effect on the audio, which was running when the session ended.
    PauseAudio::Pause();
    EXPECT_FALSE(audio.Paused()) << "the audio facades let go";
    // The facade is static and outlasts this test, so it is left without audio for whichever test
    // runs next.
    PauseAudio::UseAudio(nullptr);
}

// The store option stays unset, so the session has to supply its own; writing through the facade
// and reading through Store shows both reach the same one.
TEST(GameSessionTest, WithoutAStoreKeepsSettingsInMemoryAndGivesSoundsWhenAsked) {
    Engine engine;
    GameSessionOptions options;
    options.sounds = true;
    options.sceneCatalogue = false;
    GameSession session(engine, options);
    SaveFacade::SetString("skin", "robot");
    EXPECT_EQ(session.Store().GetString("skin", ""), "robot");
    EXPECT_NE(session.Sounds(), nullptr);
    EXPECT_EQ(session.Services().sounds, session.Sounds());
    // Switching the catalogue off leaves the mode scenes unregistered, unlike in the test above.
    EXPECT_FALSE(engine.Scenes().Has("Sandbox"));
}

}  // namespace
}  // namespace vg
