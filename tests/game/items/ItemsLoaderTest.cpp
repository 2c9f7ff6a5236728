/*
 * Checks that item catalogues are read from JSON into usable items, and that a bad file is refused
 * with a message saying where the trouble is. A load needs the text or path and a lookup of named
 * templates, which is why the tests first build the default templates and add the block ones. One
 * test goes through the shipped catalogue, others feed small texts that each break one rule or
 * leave fields out. The last shows that a template handed out early can be given its factory
 * later.
 */
#include "game/items/ItemsLoader.h"

#include <gtest/gtest.h>

#include <set>

#include "engine/core/Errors.h"
#include "engine/physics/Collider.h"
#include "engine/scene/Scene.h"
#include "game/blocks/Block.h"
#include "game/blocks/BlockTemplates.h"
#include "game/items/ItemExtensions.h"
#include "game/items/ItemKinds.h"
#include "game/items/ItemTemplates.h"

namespace vg {
namespace {

using namespace ItemExtensions;

// Returns the message of a refused text, or an empty string when it loads. The empty string
// contains none of the expected fragments, so a text accepted by mistake fails its case too.
// Errors of any other type are not caught here and fail the test.
std::string LoadError(const std::string& text) {
    auto templates = ItemTemplates::Default();
    RegisterBlockTemplates(*templates);
    try {
        ItemsLoader::LoadText(text, "items-under-test.json", templates->Lookup());
    } catch (const DataError& e) {
        return e.what();
    }
    return "";
}

TEST(ItemsLoaderTest, TheShippedCatalogueHoldsWhatTheGameNeeds) {
    auto templates = ItemTemplates::Default();
    RegisterBlockTemplates(*templates);
    auto catalogue = ItemsLoader::LoadFile(ItemsLoader::DefaultPath(), templates->Lookup());
    ItemsList& list = catalogue->itemsList;
    // Lookups by id need this first. It also shows that the shipped file has no duplicate ids.
    ASSERT_NO_THROW(list.Initialize());

    // Looks an item up and names the id on failure. A missing item comes back as null, which the
    // kind tests below answer with false, so the remaining items are still checked.
    auto item = [&](const std::string& id) {
        const IItem* found = nullptr;
        EXPECT_TRUE(list.TryGetItemById(id, found)) << id;
        return found;
    };
    for (const char* id : {"grass", "dirt", "stone", "planks", "glass", "sand", "obsidian", "end_stone",
                           "wool_red", "wool_blue", "wool_green", "wool_yellow", "bed"}) {
        const IBlock* block = nullptr;
        ASSERT_TRUE(TryConvertTo<IBlock>(item(id), block)) << id;
        EXPECT_GT(block->Health(), 0) << id;
        ASSERT_NE(block->BlockTemplate(), nullptr) << id;
        // Reads the Block straight from the template; no scene is needed, because nothing is
        // placed.
        const Block* shape = block->BlockTemplate()->Inspect<Block>();
        ASSERT_NE(shape, nullptr) << id;
        // The block carries the id of its item, which ties the shape in the world back to the
        // catalogue entry.
        EXPECT_EQ(shape->ItemId(), id);
        EXPECT_EQ(block->Material(), std::string("block/") + id);
        EXPECT_EQ(block->Mesh(), "cube");
    }
    EXPECT_TRUE(dynamic_cast<const BlockItem*>(item("glass"))->Transparent());
    EXPECT_FALSE(dynamic_cast<const BlockItem*>(item("stone"))->Transparent());

    const Block* bed = dynamic_cast<const IBlock*>(item("bed"))->BlockTemplate()->Inspect<Block>();
    // The bed covers two cells along x, unlike a plain one-cell cube.
    EXPECT_EQ(bed->Size(), Vector3Int(2, 1, 1));
    EXPECT_NE(bed->GetComponent<BoxCollider>(), nullptr);
    EXPECT_FALSE(item("bed")->CanDrop());
    // The assert guards the index below: with an empty list, reading element 0 would be undefined.
    ASSERT_EQ(catalogue->blocksWithoutDrawing.size(), 1u);
    EXPECT_EQ(catalogue->blocksWithoutDrawing[0]->Id(), "bed");

    const IInteractableBlock* dynamite = nullptr;
    ASSERT_TRUE(TryConvertTo<IInteractableBlock>(item("dynamite"), dynamite));
    ASSERT_NE(dynamite->InteractableObject(), nullptr);
    EXPECT_EQ(dynamite->InteractableObject()->Prototype().Name(), "Dynamite");

    // A set drops equal values, so three entries at the end mean that no two picks do the same
    // damage. Which pick is the strongest is not checked.
    std::set<int> damages;
    for (const char* id : {"pick_wood", "pick_stone", "pick_diamond"}) {
        const IPick* pick = nullptr;
        ASSERT_TRUE(TryConvertTo<IPick>(item(id), pick)) << id;
        EXPECT_GT(pick->DigDelay(), 0.0f);
        damages.insert(pick->Damage());
    }
    EXPECT_EQ(damages.size(), 3u);
    EXPECT_TRUE(Is<ISword>(item("sword_stone")));
    EXPECT_TRUE(Is<ISword>(item("sword_diamond")));
    EXPECT_TRUE(Is<IRangedWeapon>(item("crossbow")));
    EXPECT_TRUE(Is<IBullet>(item("bolt")));
    for (const char* id : {"iron", "gold", "diamond", "emerald"})
        EXPECT_TRUE(Is<IMetal>(item(id))) << id;
    for (const char* id : {"bot_neutral", "bot_friendly", "bot_enemy", "bot_aggressive"}) {
        const IBotSpawn* spawn = nullptr;
        ASSERT_TRUE(TryConvertTo<IBotSpawn>(item(id), spawn)) << id;
        // Only the presence of the template is checked; making a bot from it may still need a
        // factory registered under its name.
        EXPECT_NE(spawn->BotTemplate(), nullptr) << id;
    }
}

TEST(ItemsLoaderTest, BadFilesNameTheFileAndTheEntry) {
    // The expected text is a fragment to be found in the message, so a row may give just its
    // beginning, as the row with a size of 0 does.
    struct Case {
        const char* text;
        // Entries are counted from 0, and the id follows in brackets when the entry has one.
        // Limits are probed just outside: maxStack at 0 and 1000001, a size at 0 and 17. The
        // digDelay rows fail at different stages: 1e39 fits a double but not a float, so the
        // loader refuses it and can name the entry, while 1e400 exceeds a double, so the JSON
        // parser refuses it and only the file is named.
        const char* expected;
    } cases[] = {
        {R"({"items": [ {"kind": "block", )", "items-under-test.json"},
        {R"([1, 2])", "items-under-test.json: expected an object with an 'items' array"},
        {R"({"items": [7]})", "items-under-test.json: entry 0: must be an object"},
        {R"({"items": [{"kind": "block", "id": "a", "translationId": "A", "maxStack": 1, "health": 1},
                       {"kind": "hat", "id": "cap", "translationId": "Cap", "maxStack": 1}]})",
         "items-under-test.json: entry 1 ('cap'): unknown kind 'hat'"},
        {R"({"items": [{"kind": "pick", "id": "p", "translationId": "P", "maxStack": 1, "digDelay": 0.5}]})",
         "items-under-test.json: entry 0 ('p'): missing field 'damage'"},
        {R"({"items": [{"kind": "block", "translationId": "A", "maxStack": 1, "health": 1}]})",
         "items-under-test.json: entry 0: missing field 'id'"},
        {R"({"items": [{"kind": "block", "id": "a", "translationId": "A", "maxStack": "many", "health": 1}]})",
         "items-under-test.json: entry 0 ('a'): field 'maxStack' must be a whole number"},
        {R"({"items": [{"kind": "metal", "id": "m", "translationId": "M", "maxStack": 2147483647}]})",
         "items-under-test.json: entry 0 ('m'): field 'maxStack' must be from 1 to 1000000"},
        {R"({"items": [{"kind": "metal", "id": "m", "translationId": "M", "maxStack": 1000001}]})",
         "items-under-test.json: entry 0 ('m'): field 'maxStack' must be from 1 to 1000000"},
        {R"({"items": [{"kind": "metal", "id": "m", "translationId": "M", "maxStack": 0}]})",
         "items-under-test.json: entry 0 ('m'): field 'maxStack' must be from 1 to 1000000"},
        {R"({"items": [{"kind": "block", "id": "a", "translationId": "A", "maxStack": 1, "health": 1, "helth": 2}]})",
         "items-under-test.json: entry 0 ('a'): unknown field 'helth'"},
        {R"({"items": [{"kind": "botSpawn", "id": "b", "translationId": "B", "maxStack": 1, "botTemplate": "bot/x"}]})",
         "items-under-test.json: entry 0 ('b'): unknown template 'bot/x' in field 'botTemplate'"},
        {R"({"items": [{"kind": "block", "id": "a", "translationId": "A", "maxStack": 1, "health": 1, "size": [0, 1, 1]}]})",
         "items-under-test.json: entry 0 ('a'): field 'size'"},
        {R"({"items": [{"kind": "block", "id": "a", "translationId": "A", "maxStack": 1, "health": 1, "size": [2147483647, 2147483647, -2147483648]}]})",
         "items-under-test.json: entry 0 ('a'): field 'size' needs sizes from 1 to 16 (or -1 to -16)"},
        {R"({"items": [{"kind": "block", "id": "a", "translationId": "A", "maxStack": 1, "health": 1, "size": [1, 17, 1]}]})",
         "items-under-test.json: entry 0 ('a'): field 'size' needs sizes from 1 to 16 (or -1 to -16)"},
        {R"({"items": [{"kind": "pick", "id": "p", "translationId": "P", "maxStack": 1, "digDelay": 1e300, "damage": 1}]})",
         "items-under-test.json: entry 0 ('p'): field 'digDelay' is out of range (1e+300)"},
        {R"({"items": [{"kind": "pick", "id": "p", "translationId": "P", "maxStack": 1, "digDelay": 1e39, "damage": 1}]})",
         "items-under-test.json: entry 0 ('p'): field 'digDelay' is out of range"},
        {R"({"items": [{"kind": "pick", "id": "p", "translationId": "P", "maxStack": 1, "digDelay": 1e400, "damage": 1}]})",
         "items-under-test.json: [json.exception.out_of_range.406] number overflow"},
        {R"({"items": [{"kind": "pick", "id": "p", "translationId": "P", "maxStack": 1, "digDelay": 0.5, "damage": 1e10}]})",
         "items-under-test.json: entry 0 ('p'): field 'damage' must be a whole number"},
        {R"({"items": [{"kind": "metal", "id": "m", "id": "n", "translationId": "M", "maxStack": 1}]})",
         "items-under-test.json: the key \"id\" appears twice in one object"},
        {R"({"items": [{"kind": "sword", "id": "s", "translationId": "S", "maxStack": 1}], "blocksWithoutDrawing": ["s"]})",
         "items-under-test.json: 'blocksWithoutDrawing' entry \"s\" is not the id of a block in this file"},
    };
    for (const Case& c : cases) {
        // Printing the message actually received makes a changed wording easy to spot when a row
        // fails.
        std::string error = LoadError(c.text);
        EXPECT_NE(error.find(c.expected), std::string::npos) << "got: " << error;
    }
    // Looks at the first row again, since the table checked only its file name. The cut-off text
    // therefore has to stay at index 0.
    EXPECT_NE(LoadError(cases[0].text).find("Malformed JSON"), std::string::npos);

    try {
        // The lookup may be null here, because without a file no template name is ever resolved.
        // The path must appear in the message.
        ItemsLoader::LoadFile("/nonexistent/items.json", nullptr);
        FAIL() << "missing file loaded";
    } catch (const DataError& e) {
        EXPECT_NE(std::string(e.what()).find("/nonexistent/items.json"), std::string::npos);
    }
}

// The list would refuse the second id only when a scene initializes it, naming no file.
TEST(ItemsLoaderTest, ADuplicateIdIsRefusedNamingTheFileAndBothEntries) {
    // The iron entry between the two gold ones makes the indices 2 and 0, so the message has to
    // remember where the id was first used and cannot just name the neighbour.
    std::string error = LoadError(
        R"({"items": [{"kind": "metal", "id": "gold", "translationId": "Gold", "maxStack": 64},
                      {"kind": "metal", "id": "iron", "translationId": "Iron", "maxStack": 64},
                      {"kind": "metal", "id": "gold", "translationId": "Gold", "maxStack": 8}]})");
    EXPECT_NE(error.find("items-under-test.json: entry 2 ('gold'): the id is already used by entry 0"),
              std::string::npos)
        << error;
}

TEST(ItemsLoaderTest, DefaultsFillTheEngineHandles) {
    auto templates = ItemTemplates::Default();
    RegisterBlockTemplates(*templates);
    // The first entry leaves out icon, mesh and material to show the defaults; the second sets
    // mesh, icon and canDrop but no material, to show that given values win and the rest is still
    // filled in.
    auto catalogue = ItemsLoader::LoadText(
        R"({"items": [{"kind": "block", "id": "w", "translationId": "W", "maxStack": 64, "health": 5, "size": [-2, 1, 1]},
                      {"kind": "metal", "id": "m", "translationId": "M", "maxStack": 9, "canDrop": false,
                       "mesh": "ingot", "icon": "icons/m"}]})",
        "defaults.json", templates->Lookup());
    // Finds the asset in the catalogue itself, so the item list need not be initialized.
    const Item* w = catalogue->FindAsset("w");
    // Defaults are built from the id: w gives icon/w and, for a block, block/w as material. The
    // metal below gets item/m instead, so the prefix depends on the kind.
    EXPECT_EQ(w->Icon(), "icon/w");
    EXPECT_EQ(w->Mesh(), "cube");
    EXPECT_EQ(w->Material(), "block/w");
    EXPECT_TRUE(w->CanDrop());
    // The negative size reaches the block with its sign kept, not turned into 2.
    EXPECT_EQ(dynamic_cast<const IBlock*>(w)->BlockTemplate()->Inspect<Block>()->Size(),
              Vector3Int(-2, 1, 1));
    const Item* m = catalogue->FindAsset("m");
    EXPECT_EQ(m->Material(), "item/m");
    EXPECT_EQ(m->Mesh(), "ingot");
    EXPECT_EQ(m->Icon(), "icons/m");
    EXPECT_FALSE(m->CanDrop());
}

TEST(ItemTemplatesTest, NamedTemplatesCanBeSuppliedAfterTheCatalogueIsLoaded) {
    auto templates = ItemTemplates::Default();
    RegisterBlockTemplates(*templates);
    // Fetched before a factory exists, as a loaded catalogue would do.
    TemplatePtr bot = templates->Find("bot/enemy");
    ASSERT_NE(bot, nullptr);
    Scene scene;
    // The name is known, so the lookup succeeds, but there is nothing to build with yet and
    // instantiating throws.
    EXPECT_THROW(bot->Instantiate(scene), InvalidOperationException);
    // Registering fills in the template already handed out instead of putting a new one in its
    // place, so the pointer taken earlier now works. Holders of it need no second lookup.
    templates->Register("bot/enemy", [](Scene& s) { return s.CreateGameObject("Enemy"); });
    EXPECT_EQ(bot->Instantiate(scene, {1, 2, 3})->Name(), "Enemy");
    // An unknown name gives null rather than an exception; the loader turns such a name into its
    // own message with file and entry.
    EXPECT_EQ(templates->Find("bot/unknown"), nullptr);
}

}  // namespace
}  // namespace vg
