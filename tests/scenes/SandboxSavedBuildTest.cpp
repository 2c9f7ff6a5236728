// The saved build from the window: blocks placed, saved from the pause panel into the settings file,
// back after a restart over the same file; the clear dialog removes them only when accepted.
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <map>
#include <memory>
#include <string>

#include "backends/sqlite/SettingsStoreSqlite.h"
#include "engine/render/Camera.h"
#include "engine/time/Time.h"
#include "game/sandbox/SandboxInterface.h"
#include "tests/support/SandboxPlay.h"
#include "tests/support/TempDir.h"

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
    test::TempDir dir;
};

// The grass ahead of the player's start: the first block goes on it, the second on the first.
const Vector3 GrassTop{-3.5f, 1, -5.5f};
constexpr Vector3Int FirstCell{-4, 1, -6}, SecondCell{-4, 2, -6};
constexpr Vector3Int PlanksCell{-6, 1, -11};

Vector2 ScreenOf(Scene& scene, Vector3 world) {
    Vector3 s = Camera::Main(scene)->WorldToScreenPoint(world);
    return {s.x, s.y};
}

TEST_F(SandboxSavedBuildTest, ABuildSavedFromThePanelIsBackAfterARestartOverTheSameFile) {
    {
        auto store = OpenStore();
        test::SandboxPlay play(*store);
        play.engine.RunFrames(28);
        // Grass (held from the start) on the floor, then stone (key 2) on top of it.
        play.ClickAt(ScreenOf(play.GetScene(), GrassTop));
        play.Press(KeyCode::Alpha2);
        play.ClickAt(ScreenOf(play.GetScene(), FirstCell.ToVector3() + Vector3(0.5f, 1, 0.5f)));
        ASSERT_EQ(play.Blocks().SaveGrid(),
                  (std::map<Vector3Int, std::string>{{FirstCell, "grass"}, {SecondCell, "stone"}}));

        EXPECT_EQ(play.FindButton("SaveGrid"), nullptr) << "the panel starts hidden";
        play.Click("Settings");
        EXPECT_EQ(play.engine.GetTime().TimeScale(), 0) << "the open panel pauses the game";
        play.Click("SaveGrid");
        play.Click("Resume");
        EXPECT_EQ(play.engine.GetTime().TimeScale(), 1);
    }
    EXPECT_EQ(StoredText(SettingsPathIn(dir.Path()), scenes::SandboxGridSaveKey),
              "{&quot;Keys&quot;:[{&quot;X&quot;:-4,&quot;Y&quot;:1,&quot;Z&quot;:-6},"
              "{&quot;X&quot;:-4,&quot;Y&quot;:2,&quot;Z&quot;:-6}],"
              "&quot;Values&quot;:[&quot;grass&quot;,&quot;stone&quot;],&quot;Entries&quot;:2}");

    // A new engine over the same settings file, as the next run of the game.
    auto store = OpenStore();
    test::SandboxPlay play(*store);
    EXPECT_EQ(play.Blocks().SaveGrid(),
              (std::map<Vector3Int, std::string>{{FirstCell, "grass"}, {SecondCell, "stone"}}))
        << "the blocks are back, as the player's again";
}

TEST_F(SandboxSavedBuildTest, TheClearDialogRemovesThePlayersBlocksOnlyWhenAccepted) {
    auto store = OpenStore();
    test::SandboxPlay play(*store);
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
