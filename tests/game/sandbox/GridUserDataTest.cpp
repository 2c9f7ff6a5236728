/*
 * Saves a built grid through GridUserData into an in-memory settings store and checks what a
 * second world gets back from it. In the round-trip tests blocks are placed in one BlockWorld,
 * Save writes them as escaped JSON under Key, and Restart builds another world and loads that
 * text. Other tests write the text to the store themselves, to try orders, counts and damage that
 * a normal save would not give. The store belongs to the fixture, so it outlasts the worlds and
 * carries the build from one to the next.
 */
#include "game/sandbox/GridUserData.h"

#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/services/SettingsStoreMemory.h"
#include "game/sandbox/GridClear.h"
#include "tests/support/BlockWorldFixture.h"
#include "tests/support/Sessions.h"

namespace vg {
namespace {

using test::BlockWorld;

// Save, Load and the direct reads and writes of the store must all use this key. The error text
// checked for ids that are not UTF-8 quotes it as well.
constexpr const char* Key = "SandboxGrid";

// GridUserData is handed only a key, while the store reaches the code under test through the
// session built here. The store is declared before the session, so it is destroyed after it.
class GridUserDataTest : public ::testing::Test {
protected:
    // A fresh scene's world with the stored build loaded into it.
    std::unique_ptr<BlockWorld> Restart(Vector3Int area = {2000, 2000, 2000}) {
        // The area can be widened because one test loads cells far beyond the default 2000 per
        // axis.
        auto world = std::make_unique<BlockWorld>(true, area);
        auto* data = world->Scene().CreateGameObject("GridUserData")->AddComponent<GridUserData>(Key);
        // Initialize has to come before Load, since loading turns stored ids into blocks through
        // this item list and places them in this grid.
        data->Initialize(world->blocks.get(), &world->items.list);
        data->Load();
        return world;
    }
    // Attaches the component without loading, so a test can save exactly what it placed. The
    // component belongs to the world's scene, so the reference must not be used after that world
    // is gone.
    GridUserData& DataOf(BlockWorld& world) {
        auto* data = world.Scene().CreateGameObject("GridUserData")->AddComponent<GridUserData>(Key);
        data->Initialize(world.blocks.get(), &world.items.list);
        return *data;
    }
    // The map is ordered by cell, so two worlds compare equal whatever order their blocks were
    // placed in.
    std::map<Vector3Int, std::string> Cells(BlockWorld& world) { return world.blocks->SaveGrid(); }

    SettingsStoreMemory store;
    Engine sessionEngine;
    GameSession session{sessionEngine, test::SessionOver(store)};
};

TEST_F(GridUserDataTest, SavedBlocksComeBackAfterARestart) {
    BlockWorld world;
    ASSERT_TRUE(world.Place("stone", Vector3Int{0, 0, 0}));
    ASSERT_TRUE(world.Place("dirt", Vector3Int{-3, 5, 2}));
    ASSERT_TRUE(world.Place("door", Vector3Int{7, 0, 0}));
    DataOf(world).Save();

    auto again = Restart();
    EXPECT_EQ(Cells(*again), Cells(world));
    auto record = again->grid->BlockBy({-3, 5, 2});
    // The stored text holds cells and ids but no health, so the value has to be supplied again
    // when the block is placed on load.
    EXPECT_EQ(record->CurrentHealth(), 5);
    EXPECT_FALSE(record->SetupBlock());
    EXPECT_TRUE(again->view->IsDrawn({0, 0, 0}));
    // Interactable blocks get their object and trigger back from the catalogue.
    BoxCollider* door = again->view->ColliderAt({7, 0, 0});
    ASSERT_NE(door, nullptr);
    EXPECT_TRUE(door->IsTrigger());
    EXPECT_EQ(door->transform().ChildCount(), 1);
}

TEST_F(GridUserDataTest, TheStoredTextIsTheCompactJsonWithQuotesEscaped) {
    BlockWorld world;
    ASSERT_TRUE(world.Place("stone", Vector3Int{0, 0, 0}));
    ASSERT_TRUE(world.Place("dirt", Vector3Int{-3, 5, 2}));
    DataOf(world).Save();
    // Entries come out in cell order, not placement order: dirt at X -3 is written before stone at
    // X 0 although stone was placed first. Keys and Values run in parallel, and Entries is their
    // common length, here 2.
    EXPECT_EQ(store.GetString(Key, ""),
              "{&quot;Keys&quot;:[{&quot;X&quot;:-3,&quot;Y&quot;:5,&quot;Z&quot;:2},"
              "{&quot;X&quot;:0,&quot;Y&quot;:0,&quot;Z&quot;:0}],"
              "&quot;Values&quot;:[&quot;dirt&quot;,&quot;stone&quot;],&quot;Entries&quot;:2}");

    // Saving an empty world must replace the earlier build. If Save skipped empty grids, the two
    // blocks stored above would come back on the next load.
    BlockWorld empty;
    DataOf(empty).Save();
    EXPECT_EQ(store.GetString(Key, ""), "{&quot;Keys&quot;:[],&quot;Values&quot;:[],&quot;Entries&quot;:0}");
}

TEST_F(GridUserDataTest, SceneBlocksAreNotSavedAndClearKeepsTheStoredBuild) {
    BlockWorld world;
    // Goes to TryPlace directly because the block has to be marked as part of the scene.
    ASSERT_TRUE(world.blocks->TryPlace(world.items.BlockOf("stone"), {0, -1, 0}, "stone", 10, true, nullptr,
                                       nullptr, false, true));
    ASSERT_TRUE(world.Place("dirt", Vector3Int{0, 0, 0}));
    GridUserData& data = DataOf(world);
    data.Save();
    EXPECT_TRUE(data.Available());
    // Kept from before the clearing, so the later comparison shows that ClearGrid empties the
    // world and leaves the store alone.
    std::string saved = store.GetString(Key, "");

    auto* clear = world.Scene().CreateGameObject("GridClear")->AddComponent<GridClear>();
    clear->ClearGrid();  // not initialised: nothing happens
    EXPECT_TRUE(world.grid->HasBlockIn({0, 0, 0}));
    clear->Initialize(world.blocks.get());
    clear->ClearGrid();
    EXPECT_FALSE(world.grid->HasBlockIn({0, 0, 0}));
    EXPECT_EQ(store.GetString(Key, ""), saved);

    // The dirt was cleared from the old world but returns from the store. The stone at (0, -1, 0)
    // does not, because it was never written.
    auto again = Restart();
    EXPECT_EQ(Cells(*again), (std::map<Vector3Int, std::string>{{{0, 0, 0}, "dirt"}}));
}

// Ids are whatever the designers typed; the escaping must give every one of them back.
TEST_F(GridUserDataTest, IdsWithQuotesAndEscapesSurviveTheRoundTrip) {
    // The hardest id is the one that already contains the escape sequence as plain text: merely
    // swapping the sequence for a quote on reading would turn it into a"b.
    for (std::string id :
         {"say \"hi\"", "a&quot;b", "back\\slash", "tab\there", "\xD0\xBA\xD0\xB0\xD0\xBC"}) {
        GridUserData::GridDataObject data;
        data.Keys = {SerializableVector3Int(Vector3Int{1, -2, 3})};
        data.Values = {id};
        data.Entries = 1;
        std::string text = GridUserData::ToStoredText(data);
        // A raw quote must not appear anywhere in the stored text, neither from the JSON itself
        // nor from an id.
        EXPECT_EQ(text.find('"'), std::string::npos) << text;
        GridUserData::GridDataObject back;
        std::string error;
        ASSERT_TRUE(GridUserData::TryParseStoredText(text, back, error)) << error << " in " << text;
        ASSERT_EQ(back.Values.size(), 1u);
        EXPECT_EQ(back.Values[0], id);
        EXPECT_EQ(back.Keys[0], data.Keys[0]);
    }
}

TEST_F(GridUserDataTest, AQuotedIdOfTheCatalogueIsPlacedAgain) {
    BlockWorld world;
    BlockItem quoted;
    quoted.SetId("glass \"clear\"");
    quoted.SetHealth(3);
    quoted.SetBlockTemplate(MakeBlockTemplate("quoted", &quoted, {1, 1, 1}));
    // The quoted item is not in the world's own catalogue, so this list is given to both the
    // saving and the loading component in place of world.items.list. That is also why DataOf and
    // Restart are not used here.
    ItemsList list({&quoted});
    list.Initialize();
    ASSERT_TRUE(world.blocks->TryPlace(*quoted.BlockTemplate()->Inspect<Block>(), {2, 2, 2}, quoted.Id(), 3,
                                       false, nullptr, nullptr, false, false));
    auto* data = world.Scene().CreateGameObject("Data")->AddComponent<GridUserData>(Key);
    data->Initialize(world.blocks.get(), &list);
    data->Save();

    BlockWorld again;
    auto* load = again.Scene().CreateGameObject("Data")->AddComponent<GridUserData>(Key);
    load->Initialize(again.blocks.get(), &list);
    load->Load();
    EXPECT_EQ(again.blocks->BlockIdIn({2, 2, 2}), "glass \"clear\"");
}

// An id that is not UTF-8 cannot be written as JSON; the save must not throw into the button's
// handler, and the blocks around it must still be stored and come back.
TEST_F(GridUserDataTest, ABlockWhoseIdIsNotUtf8IsLeftOutAndTheRestIsSaved) {
    const char* badIds[] = {
        "\xFF",              // never in UTF-8
        "stone\xC3\x28",     // a lead byte without its continuation
        "\xC0\xAF",          // an overlong slash
        "\xED\xA0\x80",      // a lone surrogate
        "\xE2\x82",          // cut short at the end
        "\xF4\x90\x80\x80",  // past U+10FFFF
    };
    for (const char* badId : badIds) {
        // PrintToString writes unprintable bytes as escapes, so a failure message still shows
        // which id was being tried.
        SCOPED_TRACE(::testing::PrintToString(std::string(badId)));
        BlockWorld world;
        BlockItem bad;
        bad.SetId(badId);
        bad.SetHealth(3);
        bad.SetBlockTemplate(MakeBlockTemplate("bad", &bad, {1, 1, 1}));
        ASSERT_TRUE(world.Place("stone", Vector3Int{0, 0, 0}));
        // The bad block stands between two good ones. If the save stopped at it instead of passing
        // over it, the dirt at X 2 would be lost.
        ASSERT_TRUE(world.blocks->TryPlace(*bad.BlockTemplate()->Inspect<Block>(), {1, 0, 0}, bad.Id(), 3,
                                           false, nullptr, nullptr, false, false));
        ASSERT_TRUE(world.Place("dirt", Vector3Int{2, 0, 0}));
        GridUserData& data = DataOf(world);
        LogCapture log;
        EXPECT_NO_THROW(data.Save());
        EXPECT_TRUE(data.Available());
        EXPECT_TRUE(log.Contains(
            "is not valid UTF-8: its blocks are left out of the saved grid 'SandboxGrid'", LogLevel::Error));

        GridUserData::GridDataObject stored;
        std::string error;
        ASSERT_TRUE(GridUserData::TryParseStoredText(store.GetString(Key, ""), stored, error)) << error;
        // Entries must count what was written, 2, and not the 3 blocks placed. A count larger than
        // the lists makes the next load end with an error.
        EXPECT_EQ(stored.Entries, 2);
        auto again = Restart();
        EXPECT_EQ(Cells(*again),
                  (std::map<Vector3Int, std::string>{{{0, 0, 0}, "stone"}, {{2, 0, 0}, "dirt"}}));
    }
}

// Builds stored text without a world, keeping the entries in the order given. The count is a
// separate argument so that a test can make it disagree with the lists.
std::string Stored(const std::vector<std::pair<Vector3Int, std::string>>& entries, int count) {
    GridUserData::GridDataObject data;
    for (const auto& [cell, id] : entries) {
        data.Keys.emplace_back(cell);
        data.Values.push_back(id);
    }
    data.Entries = count;
    return GridUserData::ToStoredText(data);
}

// A float holds every whole number only up to 2^24; the cells past it must come back exactly.
TEST_F(GridUserDataTest, CellsBeyondWhatAFloatHoldsReloadAtTheSameCell) {
    // Each row has a coordinate that a float would change: 16777217 would become 16777216,
    // 33554435 would become 33554436 and 100000001 would become 100000000. The last row puts three
    // neighbouring values side by side, two of which would fall together.
    const std::vector<std::pair<Vector3Int, std::string>> entries = {
        {{16777217, 0, 0}, "stone"},
        {{-16777219, 5, 3}, "dirt"},
        {{0, 33554435, -33554433}, "stone"},
        {{100000001, -100000003, 99999999}, "dirt"},
        {{16777215, 16777216, 16777217}, "stone"},
    };
    store.SetString(Key, Stored(entries, static_cast<int>(entries.size())));
    // An area of 2^28 per axis is needed because these coordinates reach about a hundred million
    // in both directions.
    auto world = Restart({1 << 28, 1 << 28, 1 << 28});
    EXPECT_EQ(Cells(*world), (std::map<Vector3Int, std::string>(entries.begin(), entries.end())));
}

TEST_F(GridUserDataTest, ATwoCellBlockComesBackFromWhicheverEntryIsFirst) {
    // "beam" is three cells long; its saved cells, in either order.
    store.SetString(Key, Stored({{{0, 0, 0}, "beam"}, {{1, 0, 0}, "beam"}, {{2, 0, 0}, "beam"}}, 3));
    // The first entry already places the whole beam over X 0 to 2. The entries for X 1 and 2 then
    // meet taken cells and must not add anything or disturb it.
    auto inOrder = Restart();
    EXPECT_EQ(Cells(*inOrder), (std::map<Vector3Int, std::string>{
                                   {{0, 0, 0}, "beam"}, {{1, 0, 0}, "beam"}, {{2, 0, 0}, "beam"}}));

    store.SetString(Key, Stored({{{1, 0, 0}, "beam"}, {{0, 0, 0}, "beam"}, {{2, 0, 0}, "beam"}}, 3));
    auto shifted = Restart();
    // From (1, 0, 0) the block reaches (3, 0, 0); (0, 0, 0) then starts a second one into taken cells.
    EXPECT_EQ(Cells(*shifted), (std::map<Vector3Int, std::string>{
                                   {{1, 0, 0}, "beam"}, {{2, 0, 0}, "beam"}, {{3, 0, 0}, "beam"}}));

    // The bed the way the Sandbox saves it: two entries.
    BlockWorld world;
    ASSERT_TRUE(world.Place("bed", Vector3Int{4, 0, 4}));
    DataOf(world).Save();
    EXPECT_EQ(Cells(*Restart()), Cells(world));
    // With the entries swapped the bed is placed from X 5 and takes 5 and 6. The entry for X 4
    // would need 4 and 5, finds 5 taken and places nothing, so the bed ends up one cell further
    // along.
    store.SetString(Key, Stored({{{5, 0, 4}, "bed"}, {{4, 0, 4}, "bed"}}, 2));
    EXPECT_EQ(Cells(*Restart()), (std::map<Vector3Int, std::string>{{{5, 0, 4}, "bed"}, {{6, 0, 4}, "bed"}}));
}

TEST_F(GridUserDataTest, AnUnknownOrNonBlockIdEndsTheLoadSilently) {
    LogCapture log;
    // The stone at X 2 is valid but comes after the id that cannot be placed, so it is not
    // reached: the load stops there and does not skip ahead.
    store.SetString(Key, Stored({{{0, 0, 0}, "stone"}, {{1, 0, 0}, "pick"}, {{2, 0, 0}, "stone"}}, 3));
    EXPECT_EQ(Cells(*Restart()), (std::map<Vector3Int, std::string>{{{0, 0, 0}, "stone"}}));
    // Ids are matched by exact case. "Stone" comes first and is unknown, so not even the valid
    // second entry is placed.
    store.SetString(Key, Stored({{{0, 0, 0}, "Stone"}, {{2, 0, 0}, "stone"}}, 2));
    EXPECT_TRUE(Cells(*Restart()).empty());
    EXPECT_EQ(log.CountErrors(), 0);
}

TEST_F(GridUserDataTest, DamagedTextEndsTheLoadWithAnErrorAndIsLeftAsItWas) {
    std::string good = Stored({{{0, 0, 0}, "stone"}, {{1, 0, 0}, "dirt"}}, 2);
    // Text that cannot be parsed or has the wrong shape places nothing. A count beyond the lists
    // places what is there first: Entries 5 with two blocks gives 2 cells, and the largest int
    // with one block gives 1. 1e3 is refused although it equals a whole number, and 4294967296 is
    // refused because it does not fit a 32-bit int.
    struct Case {
        std::string text;
        size_t placed;  // entries placed before the load stopped
    } cases[] = {
        {good.substr(0, good.size() / 2), 0},
        {good.substr(0, good.size() - 1), 0},
        {"&quot;", 0},
        {"not json at all", 0},
        {"[1,2,3]", 0},
        {Stored({{{0, 0, 0}, "stone"}, {{1, 0, 0}, "dirt"}}, 5), 2},
        {Stored({{{0, 0, 0}, "stone"}}, 2147483647), 1},
        {"{&quot;Keys&quot;:[{&quot;X&quot;:0,&quot;Y&quot;:0,&quot;Z&quot;:0}],&quot;Values&quot;:[],"
         "&quot;Entries&quot;:1}",
         0},
        {"{&quot;Keys&quot;:{},&quot;Values&quot;:[],&quot;Entries&quot;:0}", 0},
        {"{&quot;Keys&quot;:[7],&quot;Values&quot;:[&quot;stone&quot;],&quot;Entries&quot;:1}", 0},
        {"{&quot;Keys&quot;:[{&quot;X&quot;:1e3}],&quot;Values&quot;:[&quot;stone&quot;],&quot;Entries&quot;:"
         "1}",
         0},
        {"{&quot;Keys&quot;:[{&quot;X&quot;:4294967296}],&quot;Values&quot;:[&quot;stone&quot;],&quot;"
         "Entries&quot;:1}",
         0},
        {"{&quot;Keys&quot;:[{}],&quot;Values&quot;:[7],&quot;Entries&quot;:1}", 0},
        {"{&quot;Keys&quot;:[],&quot;Values&quot;:[],&quot;Entries&quot;:&quot;1&quot;}", 0},
    };
    for (const Case& c : cases) {
        store.SetString(Key, c.text);
        LogCapture log;
        // An error is expected from this load, so echoing is off just for its duration. The
        // capture still counts the message.
        Log::SetEcho(false);
        auto world = Restart();
        Log::SetEcho(true);
        EXPECT_EQ(world->grid->CellCount(), c.placed) << c.text;
        EXPECT_EQ(log.CountErrors(), 1) << c.text;
        // A failed load must leave the damaged text in the store as it was, neither emptied nor
        // rewritten.
        EXPECT_EQ(store.GetString(Key, ""), c.text);
    }
}

TEST_F(GridUserDataTest, MissingMembersReadAsEmptyAndNegativeCountsPlaceNothing) {
    for (std::string text :
         {"{}", "{&quot;Entries&quot;:-4}",
          "{&quot;Keys&quot;:[{}],&quot;Values&quot;:[&quot;stone&quot;],&quot;Entries&quot;:1}"}) {
        store.SetString(Key, text);
        LogCapture log;
        auto world = Restart();
        EXPECT_EQ(log.CountErrors(), 0) << text;
        // Length tells the cases apart: the first two texts have 2 and 24 characters and place
        // nothing, while the longer third has one entry whose key lacks its coordinates and still
        // fills one cell.
        EXPECT_EQ(world->grid->CellCount(), text.size() > 30 ? 1u : 0u) << text;
    }
}

TEST_F(GridUserDataTest, NothingStoredMeansOnlyTheSceneBlocks) {
    auto world = Restart();
    EXPECT_EQ(world->grid->CellCount(), 0u);
    // Loading with nothing stored must not create the key as a side effect.
    EXPECT_FALSE(store.HasKey(Key));
}

}  // namespace
}  // namespace vg
