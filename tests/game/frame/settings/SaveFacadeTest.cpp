/*
 * Checks the static functions through which the game reads and writes its settings. They take no
 * store as an argument: a GameSession installs one, calls go to it while the session lives, and
 * without one they throw. The tests therefore declare the store before the session, so that it
 * outlives its use. A memory store serves for plain calls, and an SQLite file for values that must
 * survive a restart.
 */
#include "game/frame/settings/SaveFacade.h"

#include <gtest/gtest.h>

#include <functional>

#include "backends/sqlite/SettingsStoreSqlite.h"
#include "engine/Engine.h"
#include "engine/core/Errors.h"
#include "engine/services/SettingsStoreMemory.h"
#include "game/frame/settings/SaveKeys.h"
#include "tests/support/Sessions.h"
#include "tests/support/TempDir.h"

namespace vg {

namespace {

// The store is installed by a game session, as in the game, and taken out when the session goes.
class SaveFacadeTest : public ::testing::Test {
protected:
    Engine engine;
};

TEST_F(SaveFacadeTest, EveryOperationNeedsAnInstalledStore) {
    { GameSession gone(engine); }
    // By this point a session has come and gone, so these calls also prove that it took its store
    // away with it.
    const std::function<void()> operations[] = {
        [] { SaveFacade::HasKey("k"); },         [] { SaveFacade::GetString("k", "d"); },
        [] { SaveFacade::GetInt("k", 1); },      [] { SaveFacade::GetFloat("k", 1.0f); },
        [] { SaveFacade::SetString("k", "v"); }, [] { SaveFacade::SetInt("k", 1); },
        [] { SaveFacade::SetFloat("k", 1.0f); }, [] { SaveFacade::DeleteKey("k"); },
        [] { SaveFacade::DeleteAll(); },         [] { SaveFacade::Load([] {}); },
    };
    for (const auto& operation : operations) {
        // Caught by hand because the message matters as well as the type. Any other kind of
        // exception escapes and fails the test.
        try {
            operation();
            ADD_FAILURE() << "no error without a store";
        } catch (const InvalidOperationException& e) {
            EXPECT_STREQ(e.what(), "Need initialize");
        }
    }
}

TEST_F(SaveFacadeTest, SensitivityDefaultsThenKeepsItsValueAcrossARestart) {
    // Declared first so that it is destroyed last, after the store has let go of its file.
    test::TempDir dir;
    std::string path = SettingsPathIn(dir.Path().string());
    {
        // The inner block plays the first run of the game. At its end the session goes before the
        // store, and the file can be opened afresh.
        auto store = SettingsStoreSqlite::Open(path);
        GameSession session(engine, test::SessionOver(*store));
        EXPECT_EQ(SaveFacade::GetFloat(SaveKeys::SensitivitySaveKey, 2.5f), 2.5f);
        SaveFacade::SetFloat(SaveKeys::SensitivitySaveKey, 1.0f);
        EXPECT_EQ(SaveFacade::GetFloat(SaveKeys::SensitivitySaveKey, 2.5f), 1.0f);
    }
    auto store = SettingsStoreSqlite::Open(path);
    GameSession session(engine, test::SessionOver(*store));
    EXPECT_TRUE(SaveFacade::HasKey(SaveKeys::SensitivitySaveKey));
    // The fallback differs from the saved value, so a lost setting would show up as 2.5 instead of
    // 1.
    EXPECT_EQ(SaveFacade::GetFloat(SaveKeys::SensitivitySaveKey, 2.5f), 1.0f);
    EXPECT_FALSE(SaveFacade::HasKey(SaveKeys::BestTimeScoreKey));
}

TEST_F(SaveFacadeTest, ReachesTheInstalledStore) {
    SettingsStoreMemory store;
    GameSession session(engine, test::SessionOver(store));
    SaveFacade::SetString("skin", "robot");
    SaveFacade::SetInt("level", 3);
    // Written through the facade but read from the store directly, which shows that the value
    // really arrived there.
    EXPECT_EQ(store.GetString("skin", ""), "robot");
    EXPECT_EQ(SaveFacade::GetInt("level", 0), 3);
    SaveFacade::DeleteKey("skin");
    EXPECT_FALSE(store.HasKey("skin"));
    SaveFacade::DeleteAll();
    EXPECT_FALSE(store.HasKey("level"));
}

TEST_F(SaveFacadeTest, LoadCallsItsCallbackBeforeReturningAndToleratesNone) {
    SettingsStoreMemory store;
    GameSession session(engine, test::SessionOver(store));
    // An explicit null and a missing argument are both allowed; Load then has nothing to call.
    EXPECT_NO_THROW(SaveFacade::Load(nullptr));
    EXPECT_NO_THROW(SaveFacade::Load());
    int calls = 0;
    SaveFacade::Load([&calls] { ++calls; });
    // No frame runs in between, so the callback must have run inside Load, and exactly once.
    EXPECT_EQ(calls, 1);
}

// Settings are looked up by these texts. Changing one would leave values saved under the old name
// unread.
TEST(SaveKeysTest, FixedKeysAreTheStoredNames) {
    EXPECT_STREQ(SaveKeys::SensitivitySaveKey, "SensitivitySaveKey");
    EXPECT_STREQ(SaveKeys::BestTimeScoreKey, "BestTimeScoreKey");
}

}  // namespace

}  // namespace vg
