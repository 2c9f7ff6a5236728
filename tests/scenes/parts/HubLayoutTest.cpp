// The hub's level file: the game's own loads with its four portals; a damaged one names the file
// and the entry at fault before anything is built.
#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "engine/core/Errors.h"
#include "engine/services/Assets.h"
#include "scenes/parts/HubLayout.h"
#include "tests/support/TempDir.h"

namespace vg::scenes {
namespace {

// Writes small hub files into a temporary folder and reads them back with LoadHubLayout, checking
// the values a good file yields and the DataError a bad one raises. The same island goes into each
// written file, so the spawn and the ground are in place and a case varies only the portals,
// floaters or showcase. The game's own level file is loaded as well, to check its portals and
// floaters.
constexpr const char* Island =
    R"("spawn": [0.5, 1, 0.5], "boxes": [{"block": "grass", "from": [-8, 0, -8], "to": [8, 0, 8]}])";
// Listed out of order on purpose: BedWars stands second here at x -6, yet the first test expects
// it at portals[0], so a loader that kept the file's order would fail.
constexpr const char* FourPortals =
    R"("portals": [{"mode": "Obby", "at": [6, 1, 4]}, {"mode": "BedWars", "at": [-6, 1, 4]},
                   {"mode": "OnlyUp", "at": [2, 1, 4]}, {"mode": "Sandbox", "at": [-2, 1, 4]}])";

class HubLayoutTest : public ::testing::Test {
protected:
    // The body continues the island's object, so it is either empty or starts with a comma. The
    // unnamed stream closes at the end of its statement, so the text is on disk before the path is
    // returned; a second call overwrites the first file.
    std::string Write(const std::string& body) {
        std::string path = (dir.Path() / "hub.json").string();
        std::ofstream(path) << "{" << Island << body << "}";
        return path;
    }
    test::TempDir dir;
};

TEST_F(HubLayoutTest, PortalsComeInTheModesOrderWithTheFloatersAndTheShowcase) {
    HubLayout layout = LoadHubLayout(Write(std::string(", ") + FourPortals + R"(,
        "floaters": [{"block": "sand", "from": [0, 9, 0], "to": [1, 9, 1], "travel": [0, 2.5, 0], "seconds": 3}],
        "showcase": {"at": [3, 1, -3], "yaw": -90})"));
    // An assertion that stops the test, because the loop below indexes four entries.
    ASSERT_EQ(layout.portals.size(), 4u);
    for (size_t i = 0; i < 4; ++i)
        EXPECT_EQ(layout.portals[i].mode, HubModes[i]);
    EXPECT_EQ(layout.portals[0].at, Vector3Int(-6, 1, 4));
    ASSERT_EQ(layout.floaters.size(), 1u);
    EXPECT_EQ(layout.floaters[0].travel, Vector3(0, 2.5f, 0));
    EXPECT_FLOAT_EQ(layout.floaters[0].seconds, 3);
    ASSERT_TRUE(layout.showcase);
    EXPECT_FLOAT_EQ(layout.showcase->yaw, -90);
    EXPECT_EQ(layout.ground.boxes.size(), 1u);

    HubLayout game = LoadHubLayout(AssetPath("levels/hub.json"));
    EXPECT_EQ(game.portals.size(), 4u);
    EXPECT_FALSE(game.floaters.empty());
}

TEST_F(HubLayoutTest, ADamagedHubNamesTheFileAndTheEntry) {
    struct Case {
        std::string body;
        const char* where;
    };
    // Cases about floaters and the showcase start from four good portals, so that the portal
    // checks can't raise their error first.
    const std::string portals = std::string(", ") + FourPortals;
    // Each case pairs a body with a fragment the message must contain. Box corners are inclusive:
    // from [0, 9, 0] to [9, 9, 9] is 10 x 1 x 10, hence the "100 cells" expected below.
    for (const Case& c : {
             Case{"", "\"portals\" must list the four portals"},
             Case{R"(, "portals": [{"mode": "BedWars", "at": [0, 1, 0]}])", "no portal to Sandbox"},
             Case{R"(, "portals": [{"mode": "Parkour", "at": [0, 1, 0]}])", "portals[0]"},
             Case{R"(, "portals": [{"mode": "Obby", "at": [0, 1, 0]}, {"mode": "Obby", "at": [4, 1, 0]}])",
                  "portals[1]: a second portal to Obby"},
             Case{R"(, "portals": [{"mode": "Obby"}])", "portals[0]: needs \"at\""},
             Case{R"(, "portals": [{"mode": "Obby", "at": [0, 1.5, 0]}])", "portals[0].at"},
             Case{portals + R"(, "floaters": [{"block": "sand", "from": [0, 9, 0], "to": [0, 9, 0],
                  "travel": [0, 1e30, 0]}])",
                  "floaters[0].travel"},
             Case{portals + R"(, "floaters": [{"block": "sand", "from": [0, 9, 0], "to": [9, 9, 9],
                  "travel": [0, 1, 0]}])",
                  "floaters[0]: 100 cells"},
             Case{portals + R"(, "floaters": [{"block": "sand", "from": [0, 9, 0], "to": [0, 9, 0],
                  "travel": [0, 1, 0], "seconds": 0}])",
                  "floaters[0].seconds"},
             Case{portals + R"(, "showcase": {"yaw": 3})", "showcase: needs \"at\""},
             Case{portals + R"(, "floaters": {})", "\"floaters\" must be a list"},
         }) {
        std::string path = Write(c.body);
        try {
            LoadHubLayout(path);
            // Reached only when the load returns normally. An exception other than DataError isn't
            // caught here and fails the test too.
            ADD_FAILURE() << "accepted " << c.body;
        } catch (const DataError& e) {
            std::string message = e.what();
            EXPECT_NE(message.find(path), std::string::npos) << message;
            EXPECT_NE(message.find(c.where), std::string::npos) << message;
        }
    }
}

}  // namespace
}  // namespace vg::scenes
