// The BedWars map file: the shipped map reads whole, and damaged data is refused with the file and
// the entry named.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/Errors.h"
#include "engine/services/Assets.h"
#include "game/bedwars/BedWarsLayout.h"

namespace vg {
namespace {

// A small valid map with the fault spliced in place of one entry.
std::string Map(const std::string& teams = "", const std::string& paths = "", const std::string& boxes = "") {
    // This team has generators and the second has none, so the default map also shows that the
    // list may be left out.
    const std::string team0 =
        R"({"id": "red", "name": "Red", "color": [200, 40, 40], "island": [0, 1, 0], "spawn": [0, 1, 0],)"
        R"( "bed": [2, 1, 2], "shop": [3, 2, 3], "generators": [{"item": "iron", "at": [1, 2, 1]}]})";
    const std::string team1 =
        R"({"id": "blue", "name": "Blue", "color": [40, 40, 200], "island": [20, 1, 0], "spawn": [20, 1, 0],)"
        R"( "bed": [22, 1, 2], "shop": [23, 2, 3]})";
    // An empty argument selects the valid default. Other text replaces the whole content of that
    // list and is given without the outer brackets; for teams that means both entries. The default
    // path joins "red" and "middle", so a replaced team list needs a "red" island for the rest of
    // the map to stay valid.
    return "{\"boxes\": [" +
           (boxes.empty() ? std::string(R"({"block": "stone", "from": [0, 0, 0], "to": [4, 0, 4]})")
                          : boxes) +
           "], \"teams\": [" + (teams.empty() ? team0 + ", " + team1 : teams) +
           R"(], "middleIsland": {"id": "middle", "island": [10, 1, 0], "points": [[10, 1, 0]]}, "paths": [)" +
           (paths.empty()
                ? std::string(
                      R"({"from": "red", "to": "middle", "runs": [{"start": [4, 0, 0], "length": 6, "alongZ": false}]})")
                : paths) +
           "]}";
}

TEST(BedWarsLayoutTest, TheShippedMapHasFourTeamsWithBedsGeneratorsShopsAndRoutes) {
    BedWarsLayout layout = LoadBedWarsLayout(AssetPath("levels/bedwars.json"));
    ASSERT_EQ(layout.teams.size(), 4u);
    for (const BedWarsTeamLayout& team : layout.teams) {
        EXPECT_GE(team.island.generators.size(), 2u) << team.name;
        // A path counts in either direction, since the team's island may be its start or its end.
        bool routeHome = false;
        for (const BedWarsPath& path : layout.paths)
            routeHome = routeHome || path.from == team.island.id || path.to == team.island.id;
        EXPECT_TRUE(routeHome) << team.name << " has no route";
    }
    EXPECT_EQ(layout.sideIslands.size(), 4u);
    EXPECT_FALSE(layout.middlePoints.empty());
    // The unchanged helper map must parse, so that a refusal in the damaged cases comes from the
    // spliced fault and not from the base text.
    EXPECT_NO_THROW(ParseBedWarsLayout(Map(), "map.json"));
}

TEST(BedWarsLayoutTest, DamagedMapsAreRefusedNamingTheFileAndTheEntry) {
    const std::string team =
        R"({"id": "red", "name": "Red", "color": [200, 40, 40], "island": [0, 1, 0], "spawn": [0, 1, 0], "bed": [2, 1, 2], "shop": [3, 2, 3]})";
    // Replaces the first match only and adds an intact blue team, which meets the minimum of two.
    // The text to replace must occur in the team, otherwise find gives npos and replace throws
    // std::out_of_range.
    auto withTeam = [&](const std::string& replaced, const std::string& by) {
        std::string t = team;
        t.replace(t.find(replaced), replaced.size(), by);
        std::string second =
            R"({"id": "blue", "name": "Blue", "color": [1, 2, 3], "island": [9, 1, 0], "spawn": [9, 1, 0], "bed": [9, 1, 2], "shop": [9, 2, 3]})";
        return Map(t + ", " + second);
    };
    struct Case {
        std::string text;
        std::string expected;
    };
    // The expected text is a part of the message, not all of it. The island and spawn have the
    // same numbers, so the spawn cases include the following "bed" key to hit the second one.
    // 1e400 is too large for a double, and there only the file name is required; 1e9 is a readable
    // number and must be refused at the spawn entry. Renaming "red" to "blue" clashes with the
    // second team's id. The box from -1000 to 1000 would hold about 8 billion cells, so it has to
    // be refused by its count.
    const Case cases[] = {
        {"[1, 2]", "map.json: expected an object"},
        {"{\"teams\": []}", "map.json: needs \"boxes\""},
        {Map(team), "\"teams\" must hold 2 to 8 teams"},
        {withTeam("[200, 40, 40]", "[300, 40, 40]"), "teams[0].color"},
        {withTeam("\"bed\": [2, 1, 2], ", ""), "teams[0]: needs \"bed\""},
        {withTeam("[0, 1, 0], \"bed\"", "[0, 1e400, 0], \"bed\""), "map.json"},
        {withTeam("[0, 1, 0], \"bed\"", "[0, 1e9, 0], \"bed\""), "teams[0].spawn"},
        {withTeam("\"red\"", "\"blue\""), "is used twice"},
        {withTeam("[2, 1, 2]", "[2.5, 1, 2]"), "teams[0].bed: expected a whole number"},
        {Map("",
             R"({"from": "red", "to": "nowhere", "runs": [{"start": [0, 0, 0], "length": 3, "alongZ": true}]})"),
         "paths[0]: no island has the id \"nowhere\""},
        {Map("", R"({"from": "red", "to": "middle", "runs": []})"),
         "paths[0]: \"runs\" must hold at least one run"},
        {Map("",
             R"({"from": "red", "to": "middle", "runs": [{"start": [0, 0, 0], "length": 3, "alongZ": 1}]})"),
         "paths[0].runs[0].alongZ"},
        {Map("", "", R"({"block": "stone", "from": [-1000, -1000, -1000], "to": [1000, 1000, 1000]})"),
         "boxes[0]: the map would hold"},
        {Map("", "", R"({"block": "", "from": [0, 0, 0], "to": [1, 0, 1]})"), "boxes[0].block"},
    };
    for (const Case& c : cases) {
        try {
            ParseBedWarsLayout(c.text, "map.json");
            // This records a failure without leaving the test, so the remaining cases still run.
            // An exception of a type other than DataError is not caught here and fails the test.
            ADD_FAILURE() << "accepted: " << c.text;
        } catch (const DataError& e) {
            std::string what = e.what();
            // Both parts are checked on their own, because most expected texts name the entry but
            // not the file.
            EXPECT_NE(what.find("map.json"), std::string::npos) << what;
            EXPECT_NE(what.find(c.expected), std::string::npos) << what << "\n  expected: " << c.expected;
        }
    }
}

TEST(BedWarsLayoutTest, AMissingFileIsNamed) {
    // A file that can't be opened must raise the same DataError as bad content, with the full path
    // in its message.
    try {
        LoadBedWarsLayout("/nonexistent/bedwars.json");
        FAIL();
    } catch (const DataError& e) {
        EXPECT_NE(std::string(e.what()).find("/nonexistent/bedwars.json"), std::string::npos);
    }
}

}  // namespace
}  // namespace vg
