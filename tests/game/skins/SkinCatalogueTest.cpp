/*
 * Checks the game's own skin data and the parser that reads it. The first test loads the default
 * file and looks for enough lists, a save key for each and skins that differ in shape. The second
 * gives Parse short texts with a defect in each and expects a DataError that names both the source
 * and the place of the entry. A sound text at the end shows that the refusals come from the
 * defects and not from the common frame around them.
 */
#include "game/skins/SkinCatalogue.h"

#include <gtest/gtest.h>

#include <set>

#include "engine/core/Errors.h"

namespace vg {
namespace {

TEST(SkinCatalogueTest, TheGameHasSeveralListsOfSeveralSkinsEachWithItsOwnKey) {
    SkinCatalogue catalogue = SkinCatalogue::Load(SkinCatalogue::DefaultPath());
    ASSERT_GE(catalogue.lists.size(), 4u);
    std::set<std::string> keys;
    size_t withThirdPersonParts = 0;
    for (const SkinListData& list : catalogue.lists) {
        EXPECT_GE(list.skins.size(), 3u) << list.name;
        keys.insert(list.saveKey);
        withThirdPersonParts += list.thirdPersonParts.empty() ? 0 : 1;
        // Skins differ in shape, not only in colour: no two have the same boxes.
        std::set<std::vector<float>> shapes;
        for (const SkinData& skin : list.skins) {
            // Six numbers a box, position and then size. Colour is left out, so a recoloured copy
            // of a skin gives an equal vector and the set refuses it.
            std::vector<float> shape;
            for (const SkinBoxData& box : skin.boxes)
                shape.insert(shape.end(), {box.position.x, box.position.y, box.position.z, box.size.x,
                                           box.size.y, box.size.z});
            EXPECT_TRUE(shapes.insert(shape).second) << skin.id;
        }
    }
    // The set drops repeats, so the sizes agree only if no two lists share a key and thus a stored
    // choice.
    EXPECT_EQ(keys.size(), catalogue.lists.size());
    EXPECT_GE(withThirdPersonParts, 2u);
}

TEST(SkinCatalogueTest, DamagedDataIsRefusedNamingTheEntry) {
    // Wraps the skins in a list that is otherwise valid. The extra text lands after the skins
    // inside the same object, so it has to begin with a comma.
    auto list = [](const std::string& skins, const std::string& extra = "") {
        return R"({"lists": [{"name": "Hat", "saveKey": "K", "thirdPersonParts": ["Hat"], "skins": )" +
               skins + extra + "}]}";
    };
    const std::string box = R"({"bone": "Hat", "position": [0, 0, 0], "size": [0.1, 0.1, 0.1]})";
    struct Case {
        std::string text;
        std::string message;
    };
    // Each message is a fragment to be found in the error. Places count from 0, so the second skin
    // with id "a" is skins[1]. The position 1e39 is a valid JSON number but lies above the largest
    // float, about 3.4e38.
    const Case cases[] = {
        {R"({"lists": 3})", "lists: expected a list"},
        {list("[]"), "lists[0].skins: a list needs at least one skin"},
        {list(R"([{"id": "a", "boxes": []}, {"id": "a", "boxes": []}])"), "lists[0].skins[1].id"},
        {list(R"([{"id": "a", "boxes": [{"bone": "Tail", "position": [0, 0, 0], "size": [1, 1, 1]}]}])"),
         "lists[0].skins[0].boxes[0].bone: unknown bone \"Tail\""},
        {list(R"([{"id": "a", "boxes": [{"bone": "Hat", "position": [0, 1e39, 0], "size": [1, 1, 1]}]}])"),
         "lists[0].skins[0].boxes[0].position"},
        {list(R"([{"id": "a", "boxes": [{"bone": "Hat", "position": [0, 0, 0], "size": [0, 1, 1]}]}])"),
         "lists[0].skins[0].boxes[0].size"},
        {list(
             R"([{"id": "a", "boxes": [{"bone": "Hat", "position": [0, 0, 0], "size": [1, 1, 1], "color": "red"}]}])"),
         "lists[0].skins[0].boxes[0].color"},
        {list(R"([{"id": "a", "boxes": [)" + box + "]}]", R"(, "colour": 1)"), "unknown field \"colour\""},
        {R"({"lists": [{"name": "A", "saveKey": "K", "thirdPersonParts": ["Legs"], "skins": [{"id": "a", "boxes": []}]}]})",
         "lists[0].thirdPersonParts[0]"},
        {R"({"lists": [{"name": "A", "saveKey": "K", "thirdPersonParts": [], "skins": [{"id": "a", "boxes": []}]},
                       {"name": "B", "saveKey": "K", "thirdPersonParts": [], "skins": [{"id": "a", "boxes": []}]}]})",
         "lists[1].saveKey"},
    };
    for (const Case& c : cases) {
        try {
            SkinCatalogue::Parse(c.text, "skins.json");
            // Records the failure and goes on, so one accepted text does not hide the results of
            // the cases after it.
            ADD_FAILURE() << "accepted: " << c.text;
        } catch (const DataError& e) {
            EXPECT_NE(std::string(e.what()).find("skins.json"), std::string::npos) << e.what();
            EXPECT_NE(std::string(e.what()).find(c.message), std::string::npos) << e.what();
        }
    }
    SkinCatalogue good =
        SkinCatalogue::Parse(list("[{\"id\": \"a\", \"boxes\": [" + box + "]}]"), "skins.json");
    ASSERT_EQ(good.lists.size(), 1u);
    EXPECT_EQ(good.lists[0].skins[0].boxes[0].bone, "Hat");
}

}  // namespace
}  // namespace vg
