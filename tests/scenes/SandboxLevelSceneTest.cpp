// The Sandbox scene built from a level of its own: its boxes, carves, spawn, targets, props, drops and
// starting items are the world the player meets, and a name the catalogue lacks stops the load with
// the level's file and entry named.
#include <gtest/gtest.h>

#include <string>

#include "engine/render/MeshRenderer.h"
#include "engine/services/SettingsStoreMemory.h"
#include "game/items/dropped/DroppedItem.h"
#include "game/items/inventory/Inventory.h"
#include "game/sandbox/SandboxLevel.h"
#include "game/sandbox/SandboxRoot.h"
#include "tests/support/SandboxPlay.h"

namespace vg::scenes {
namespace {

// Composes the Sandbox from level text written in the tests, then checks either the resulting
// world or the error of a failed load. LevelText puts a dirt and a stone floor first, so a test's
// own boxes start at boxes[2]; a non-empty rest must begin with a comma, since it follows the
// closed boxes array. Play parses the text into the fixture's level, loads the scene built from it
// and runs two frames. Failure then gives the stored error, or empty text if there was none.
std::string LevelText(const std::string& boxes, const std::string& rest = "") {
    return R"({"spawn": [0.5, 1, -2.5], "spawnYaw": 90, "buildArea": [32, 16, 32], "boxes": [)"
           R"({"block": "dirt", "from": [-8, -1, -8], "to": [7, -1, 7]},)"
           R"({"block": "stone", "from": [-8, 0, -8], "to": [7, 0, 7]},)" +
           boxes + "]" + rest + "}";
}

class SandboxLevelSceneTest : public ::testing::Test {
protected:
    // Composes the level and runs two frames; false when the load failed (the failure is kept).
    bool Play(const std::string& text) {
        // The level is replaced before the load because the registered builder reads this member
        // when it runs. One registration therefore serves repeated calls in a test, each with its
        // own level.
        level = ParseSandboxLevel(text, "own.json");
        if (!play.engine.Scenes().Has("OwnSandbox"))
            play.engine.Scenes().Register("OwnSandbox", [this](Scene& scene) {
                BuildSandboxSceneFromLevel(scene, play.session.Services(), level);
            });
        play.engine.Scenes().LoadScene("OwnSandbox");
        play.engine.RunFrames(2);
        return !play.engine.Scenes().LastFailure();
    }
    std::string Failure() {
        const auto& failure = play.engine.Scenes().LastFailure();
        return failure ? failure->error : "";
    }

    SettingsStoreMemory store;
    test::SandboxPlay play{store, test::SandboxPlay::Later};
    SandboxLevel level;
};

TEST_F(SandboxLevelSceneTest, TheLevelsBoxesCarvesAndEntriesAreTheWorldThePlayerMeets) {
    // Set before Play, so the scheme is already chosen when the scene is composed.
    play.session.Services().controls = ControlScheme::KeyboardMouse;
    ASSERT_TRUE(
        Play(LevelText(R"({"block": "planks", "from": [2, 1, 2], "to": [3, 2, 2]},)"
                       R"({"carve": true, "from": [3, 0, 2], "to": [3, 2, 2]})",
                       R"(, "props": [{"name": "Crate", "mesh": "bed", "at": [-3.5, 1.5, 4.5]}],)"
                       R"( "targets": {"yaw": 90, "feet": [[-4.5, 1, -4.5], [4.5, 1, -4.5]]},)"
                       R"( "drops": [{"item": "gold", "at": [0.5, 1.2, 3.5]}],)"
                       R"( "startItems": [{"item": "stone", "count": 3}, {"item": "bolt", "count": 5}])")))
        << Failure();
    // The planks box spans 2 x 2 x 1 = 4 cells. The carve at x = 3 takes two of them and one stone
    // cell below, so the total is 512 + 4 - 3 = 513.
    const BlockGrid& grid = play.Blocks().Grid();
    // Two floors of 16 x 16, two planks standing and the carve through the floor beside them.
    EXPECT_EQ(grid.CellCount(), 2u * 16 * 16 + 2 - 1);
    // Asserted rather than expected, because the next line dereferences the block.
    ASSERT_TRUE(grid.HasBlockIn({2, 2, 2}));
    EXPECT_EQ(grid.BlockBy({2, 2, 2})->ItemId(), "planks");
    EXPECT_FALSE(grid.HasBlockIn({3, 1, 2}));
    EXPECT_FALSE(grid.HasBlockIn({3, 0, 2})) << "the carve reaches into the floor";
    // The carve's lowest cell is y = 0, so the dirt layer at y = -1 stays whole.
    EXPECT_EQ(grid.BlockBy({3, -1, 2})->ItemId(), "dirt");

    Scene& scene = play.GetScene();
    GameObject* player = scene.Find("Player");
    ASSERT_NE(player, nullptr);
    EXPECT_NEAR(player->transform().Position().x, 0.5f, 0.01f);
    EXPECT_NEAR(player->transform().Position().z, -2.5f, 0.01f);
    // Target names count from 1, so two feet entries must give a Target 2 and no Target 3.
    EXPECT_NE(scene.Find("Target 2"), nullptr);
    EXPECT_EQ(scene.Find("Target 3"), nullptr);
    GameObject* crate = scene.Find("Crate");
    ASSERT_NE(crate, nullptr);
    EXPECT_NE(crate->GetComponent<MeshRenderer>(), nullptr);
    ASSERT_EQ(scene.FindObjectsOfType<DroppedItem>().size(), 1u);
    // The void lies under the lowest floor, wherever that is.
    EXPECT_NEAR(scene.Find("Void")->transform().Position().y, -1 - 12, 0.01f);

    // Starting items fill the slots in the order listed. CountOf adds up the whole inventory, so 5
    // also rules out bolts in a further slot.
    const Inventory& inventory = *scene.FindObjectOfType<SandboxRoot>()->GetInventory();
    EXPECT_EQ(inventory.ItemIdBy(0), "stone");
    EXPECT_EQ(inventory.ItemsCountBy(0), 3);
    EXPECT_EQ(inventory.ItemIdBy(1), "bolt");
    EXPECT_EQ(inventory.CountOf("bolt"), 5);
}

TEST_F(SandboxLevelSceneTest, ANameTheCatalogueLacksStopsTheLoadNamingTheFileAndTheEntry) {
    struct Case {
        // The fault is a part of the message to search for, not the whole of it.
        std::string boxes, rest, fault;
    };
    // The first two cases fail at boxes[2], the first entry after the two floors. The pick_stone
    // is an item players do carry, yet it is refused as a block. In the last case grass at index 0
    // is accepted, so the error has to name index 1.
    const Case cases[] = {
        {R"({"block": "marble", "from": [0, 1, 0], "to": [0, 1, 0]})", "", "own.json: boxes[2]: "},
        {R"({"block": "pick_stone", "from": [0, 1, 0], "to": [0, 1, 0]})", "", "own.json: boxes[2]: "},
        {R"({"carve": true, "from": [0, 0, 0], "to": [0, 0, 0]})",
         R"(, "drops": [{"item": "ruby", "at": [0, 1, 0]}])",
         "own.json: drops[0].item: the catalogue has no item 'ruby'"},
        {R"({"carve": true, "from": [0, 0, 0], "to": [0, 0, 0]})",
         R"(, "startItems": [{"item": "grass", "count": 1}, {"item": "ruby", "count": 1}])",
         "own.json: startItems[1].item: the catalogue has no item 'ruby'"},
    };
    for (const Case& c : cases) {
        // All cases run in one engine under one scene name, so each load follows a failed one.
        EXPECT_FALSE(Play(LevelText(c.boxes, c.rest))) << c.fault;
        EXPECT_NE(Failure().find(c.fault), std::string::npos) << Failure() << "\n  expected: " << c.fault;
    }
}

}  // namespace
}  // namespace vg::scenes
