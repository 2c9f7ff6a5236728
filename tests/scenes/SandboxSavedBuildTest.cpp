// The saved build from the window: blocks placed, saved from the pause panel into the settings file,
// back after a restart over the same file; the clear dialog removes them only when accepted.
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <memory>
#include <string>

#include "backends/sqlite/SettingsStoreSqlite.h"
#include "engine/time/Time.h"
#include "game/sandbox/SandboxInterface.h"
#include "tests/engine/services/TempDir.h"
#include "tests/scenes/SandboxPlay.h"

namespace vg {
namespace {

// The text stored under a key, read from the file itself.
std::string StoredText(const std::string& path, const std::string& key) {
    sqlite3* db = nullptr;
    std::string text;
    if (sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
        sqlite3_stmt* stmt = nullptr;
        if (sqlite3_prepare_v2(db, "SELECT value FROM settings WHERE key = ?1", -1, &stmt, nullptr) ==
            SQLITE_OK) {
            sqlite3_bind_text(stmt, 1, key.c_str(), -1, SQLITE_TRANSIENT);
            if (sqlite3_step(stmt) == SQLITE_ROW)
                text = reinterpret_cast<const char*>(sqlite3_column_text(stmt, 0));
        }
        sqlite3_finalize(stmt);
    }
    sqlite3_close(db);
    return text;
}

class SandboxSavedBuildTest : public ::testing::Test {
protected:
    std::unique_ptr<SettingsStoreSqlite> OpenStore() {
        return SettingsStoreSqlite::Open(SettingsPathIn(dir.Path()));
    }
    testing::TempDir dir;
};

constexpr Vector3Int PlanksCell{-6, 1, -11}, StoneCell{-5, 1, -11};

TEST_F(SandboxSavedBuildTest, ABuildSavedFromThePanelIsBackAfterARestartOverTheSameFile) {
    {
        auto store = OpenStore();
        testing::SandboxPlay play(*store);
        play.PlaceBlock("planks", PlanksCell);
        play.PlaceBlock("stone", StoneCell);
        EXPECT_EQ(play.FindButton("SaveGrid"), nullptr) << "the panel starts hidden";
        play.Click("Settings");
        EXPECT_EQ(play.engine.GetTime().TimeScale(), 0) << "the open panel pauses the game";
        play.Click("SaveGrid");
        play.Click("Resume");
        EXPECT_EQ(play.engine.GetTime().TimeScale(), 1);
    }
    EXPECT_EQ(StoredText(SettingsPathIn(dir.Path()), scenes::SandboxGridSaveKey),
              "{&quot;Keys&quot;:[{&quot;X&quot;:-6,&quot;Y&quot;:1,&quot;Z&quot;:-11},"
              "{&quot;X&quot;:-5,&quot;Y&quot;:1,&quot;Z&quot;:-11}],"
              "&quot;Values&quot;:[&quot;planks&quot;,&quot;stone&quot;],&quot;Entries&quot;:2}");

    auto store = OpenStore();
    testing::SandboxPlay play(*store);
    EXPECT_EQ(play.Blocks().BlockIdIn(GridExtensions::CellCenter(PlanksCell)), "planks");
    EXPECT_EQ(play.Blocks().BlockIdIn(GridExtensions::CellCenter(StoneCell)), "stone");
    EXPECT_EQ(play.Blocks().SaveGrid().size(), 2u) << "the loaded blocks are the player's again";
}

TEST_F(SandboxSavedBuildTest, TheClearDialogRemovesThePlayersBlocksOnlyWhenAccepted) {
    auto store = OpenStore();
    testing::SandboxPlay play(*store);
    play.PlaceBlock("planks", PlanksCell);
    play.Click("Settings");
    play.Click("ClearGrid");
    auto* panel = play.GetScene().FindObjectOfType<SandboxInterface>();
    ASSERT_TRUE(panel && panel->DialogShown());
    play.Click("RejectClear");
    EXPECT_FALSE(panel->DialogShown());
    EXPECT_TRUE(play.Blocks().HasBlockIn(GridExtensions::CellCenter(PlanksCell))) << "rejected: kept";

    play.Click("ClearGrid");
    play.Click("AcceptClear");
    EXPECT_FALSE(panel->DialogShown());
    EXPECT_FALSE(play.Blocks().HasBlockIn(GridExtensions::CellCenter(PlanksCell))) << "accepted: gone";
    EXPECT_TRUE(play.Blocks().SaveGrid().empty());
    EXPECT_TRUE(play.Blocks().HasBlockIn({-20.5f, 0.5f, -8.5f}))
        << "the scene's floor stays under the player";
    EXPECT_FALSE(store->HasKey(scenes::SandboxGridSaveKey)) << "clearing stores nothing until the next save";
}

}  // namespace
}  // namespace vg
