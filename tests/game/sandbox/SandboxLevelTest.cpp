// The Sandbox's level file: the shipped world reads whole, boxes and carves keep their order, and
// damaged or oversized data is refused with the file and the entry named.
#include "game/sandbox/SandboxLevel.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/core/Errors.h"
#include "engine/services/Assets.h"

namespace vg {
namespace {

// A small valid level with one of its parts replaced.
struct Parts {
    // Holds the members without braces or a trailing comma, because Text supplies both. A
    // replacement has to follow the same form.
    std::string head = R"("spawn": [0.5, 1, 0.5], "spawnYaw": 25, "buildArea": [64, 32, 64])";
    // Both corners belong to a box, so -4 to 3 is 8 cells and this floor has 8 * 1 * 8 = 64. The
    // carve after it has equal corners and covers a single cell.
    std::string boxes = R"({"block": "stone", "from": [-4, 0, -4], "to": [3, 0, 3]}, )"
                        R"({"carve": true, "from": [0, 0, 0], "to": [0, 0, 0]})";
    // Starts with its own comma, because Text appends it directly after the boxes list. Any
    // replacement for this part must also begin with a comma.
    std::string rest = R"(, "props": [{"name": "Bed", "mesh": "bed", "at": [1.5, 1.5, 1.5], "yaw": 90}],)"
                       R"( "targets": {"yaw": 180, "feet": [[2.5, 1, 2.5]]},)"
                       R"( "drops": [{"item": "diamond", "at": [0.5, 1.2, 0.5]}],)"
                       R"( "startItems": [{"item": "grass", "count": 64}])";
    std::string Text() const { return "{" + head + ", \"boxes\": [" + boxes + "]" + rest + "}"; }
};

// The pointer to member selects the part to replace. The other two stay valid, so a refusal can
// only come from the text under test.
std::string With(std::string Parts::*part, const std::string& text) {
    Parts parts;
    parts.*part = text;
    return parts.Text();
}

TEST(SandboxLevelTest, ReadsEveryEntryOfASmallLevelInOrder) {
    SandboxLevel level = ParseSandboxLevel(Parts().Text(), "level.json");
    // The name passed in is kept with the level; the refusal messages further down begin with or
    // contain the same name.
    EXPECT_EQ(level.source, "level.json");
    EXPECT_EQ(level.spawn, Vector3(0.5f, 1, 0.5f));
    EXPECT_EQ(level.spawnYaw, 25);
    EXPECT_EQ(level.buildArea, Vector3Int(64, 32, 64));
    // Order matters here: the carve has to stay after the stone it cuts, since a box painted later
    // would fill the hole again.
    ASSERT_EQ(level.boxes.size(), 2u);
    EXPECT_EQ(level.boxes[0].block, "stone");
    EXPECT_EQ(level.boxes[0].CellCount(), 64);
    EXPECT_EQ(level.boxes[1].block, "") << "a carve is a box without a block";
    ASSERT_EQ(level.props.size(), 1u);
    EXPECT_EQ(level.props[0].mesh, "bed");
    EXPECT_EQ(level.props[0].yaw, 90);
    EXPECT_EQ(level.targetsYaw, 180);
    ASSERT_EQ(level.targets.size(), 1u);
    EXPECT_EQ(level.targets[0], Vector3(2.5f, 1, 2.5f));
    ASSERT_EQ(level.drops.size(), 1u);
    EXPECT_EQ(level.drops[0].item, "diamond");
    ASSERT_EQ(level.startItems.size(), 1u);
    // Start items are kept as a list of pairs and not as a map, so their order in the file
    // survives.
    EXPECT_EQ(level.startItems[0], std::make_pair(std::string("grass"), 64));
}

// Reads the real asset, so a change to the shipped level that alters these counts or positions has
// to be matched here.
TEST(SandboxLevelTest, TheShippedLevelHoldsTheWorldAPlayerMeets) {
    SandboxLevel level = LoadSandboxLevel(AssetPath("levels/sandbox.json"));
    // The floor first, so that everything built later stands on it and the carves cut what is built.
    ASSERT_GE(level.boxes.size(), 2u);
    EXPECT_EQ(level.boxes[0].block, "dirt");
    EXPECT_EQ(level.boxes[1].block, "grass");
    // The grass layer alone takes 9,216 cells of the 2,000,000 that a level may paint.
    EXPECT_EQ(level.boxes[1].CellCount(), 96 * 96);
    EXPECT_EQ(level.targets.size(), 3u);
    EXPECT_EQ(level.props.size(), 1u);
    EXPECT_EQ(level.drops.size(), 4u);
    // Nine hotbar slots of things to build, dig and fight with, and the bolts in the panel.
    ASSERT_EQ(level.startItems.size(), 10u);
    // Indexes are tied to the interface: 0 to 8 fill the nine hotbar slots, and 9 is the first
    // item that lands in the panel. Inserting an item earlier in the file would move both of
    // these.
    EXPECT_EQ(level.startItems[5].first, "dynamite");
    EXPECT_EQ(level.startItems[9].first, "bolt");
    // The player starts on the floor, inside the area open to building.
    EXPECT_EQ(level.spawn.y, 1);
    // The area is centred on the origin, hence the half: an area 64 wide would allow a spawn X
    // strictly between -32 and 32.
    EXPECT_LT(std::abs(level.spawn.x), level.buildArea.x / 2);
    EXPECT_LT(std::abs(level.spawn.z), level.buildArea.z / 2);
}

TEST(SandboxLevelTest, DamagedLevelsAreRefusedNamingTheFileAndTheEntry) {
    // The corners are at the largest coordinate still accepted, so only the total is at fault:
    // -4096 to 4096 is 8193 cells, and 8193 * 8193 = 67125249.
    const std::string hugeBox = R"({"block": "stone", "from": [-4096, 0, -4096], "to": [4096, 0, 4096]})";
    const std::string thirtyTwoSlabs = [] {
        // 32 slabs of 250 * 250 cells: 2,000,000 together, and the next box one cell over.
        std::string boxes;
        for (int i = 0; i < 32; ++i)
            boxes += R"({"block": "stone", "from": [0, )" + std::to_string(i) + R"(, 0], "to": [249, )" +
                     std::to_string(i) + ", 249]}, ";
        // Carves count towards the cell limit as well. The slabs use up exactly 2,000,000, which
        // is still allowed, so the refusal must name this box, index 32, with a total of 2000001.
        return boxes + R"({"carve": true, "from": [0, 0, 0], "to": [0, 0, 0]})";
    }();
    std::string manyDrops = R"(, "drops": [)";
    // The comparison is <= so that the list gets one entry more than allowed, 257 against 256. The
    // comma goes before each entry except the first.
    for (int i = 0; i <= MaxSandboxEntries; ++i)
        manyDrops += std::string(i ? ", " : "") + R"({"item": "gold", "at": [0, 1, 0]})";
    manyDrops += "]";
    // The fault is a part of the message, not the whole of it. Rows whose wording is not pinned
    // down give just the file or the entry.
    struct Case {
        std::string text;
        std::string fault;
    };
    // Several rows sit just past a limit: 4097 is one beyond the largest coordinate, and a count
    // of 0 is one below the smallest. 18446744073709551615 is 2^64 - 1, which would turn into -1
    // if it were forced into a signed integer. 1e400 does not fit a double, so that row expects no
    // more than the file name. A carve set to false is refused and not read as a missing carve.
    const Case cases[] = {
        {"[1, 2]", "level.json: expected an object"},
        {"{\"spawn\": [0, 1, 0]", "level.json"},
        {With(&Parts::head, R"("buildArea": [64, 32, 64])"), "level.json: needs \"spawn\""},
        {With(&Parts::head, R"("spawn": [0, 1e300, 0], "buildArea": [64, 32, 64])"),
         "level.json: spawn: number out of range"},
        {With(&Parts::head, R"("spawn": [0, 1, 0], "spawnYaw": 720, "buildArea": [64, 32, 64])"),
         "level.json: spawnYaw: number out of range"},
        {With(&Parts::head, R"("spawn": [0, 1, 0], "buildArea": [64, 0, 64])"),
         "level.json: buildArea: expected three whole numbers from 1 to 2048"},
        {With(&Parts::head, R"("spawn": [0, 1, 0], "buildArea": [64.5, 32, 64])"), "level.json: buildArea"},
        {With(&Parts::head, R"("spawn": [0, 1, 0])"), "level.json: needs \"buildArea\""},
        {With(&Parts::boxes, R"({"from": [0, 0, 0], "to": [1, 0, 1]})"),
         "boxes[0]: needs either \"block\" or \"carve\""},
        {With(&Parts::boxes, R"({"block": "stone", "carve": true, "from": [0, 0, 0], "to": [1, 0, 1]})"),
         "boxes[0]: needs either \"block\" or \"carve\""},
        {With(&Parts::boxes, R"({"carve": false, "from": [0, 0, 0], "to": [1, 0, 1]})"), "boxes[0].carve"},
        {With(&Parts::boxes, R"({"block": "", "from": [0, 0, 0], "to": [1, 0, 1]})"), "boxes[0].block"},
        {With(&Parts::boxes, R"({"block": "stone", "from": [0, 0, 4097], "to": [1, 0, 1]})"),
         "boxes[0].from: coordinate out of range"},
        {With(&Parts::boxes, R"({"block": "stone", "from": [0, 0, 0.5], "to": [1, 0, 1]})"),
         "boxes[0].from: expected three whole numbers"},
        {With(&Parts::boxes, R"({"block": "stone", "from": [0, 0, 0]})"), "boxes[0]: needs \"to\""},
        {With(&Parts::boxes, hugeBox),
         "boxes[0]: the level would paint 67125249 cells, more than the 2000000"},
        {With(&Parts::boxes, thirtyTwoSlabs), "boxes[32]: the level would paint 2000001 cells"},
        {With(&Parts::rest, R"(, "props": [{"name": "Bed", "mesh": "throne", "at": [0, 1, 0]}])"),
         "props[0].mesh: no mesh is called \"throne\""},
        {With(&Parts::rest, R"(, "props": [{"name": "Bed", "mesh": "bed", "at": [0, 1, 0], "yaw": 1e400}])"),
         "level.json"},
        {With(&Parts::rest, R"(, "props": [{"mesh": "bed", "at": [0, 1, 0]}])"), "props[0]: needs \"name\""},
        {With(&Parts::rest, R"(, "targets": [[0, 1, 0]])"), "targets: expected an object"},
        {With(&Parts::rest, R"(, "targets": {"feet": [[0, 1, 0], [0, 1]]})"),
         "targets.feet[1]: expected three numbers"},
        {With(&Parts::rest, R"(, "targets": {"yaw": -400, "feet": []})"), "targets.yaw: number out of range"},
        {With(&Parts::rest, R"(, "drops": [{"item": "gold", "at": [0, -5000, 0]}])"),
         "drops[0].at: number out of range"},
        {With(&Parts::rest, R"(, "drops": {"item": "gold"})"), "level.json: \"drops\" must be a list"},
        {With(&Parts::rest, manyDrops), "drops: 257 entries, more than the 256"},
        {With(&Parts::rest, R"(, "startItems": [{"item": "grass", "count": 0}])"),
         "startItems[0].count: expected a whole number from 1 to 1000"},
        {With(&Parts::rest, R"(, "startItems": [{"item": "grass", "count": 1e9}])"), "startItems[0].count"},
        {With(&Parts::rest, R"(, "startItems": [{"item": "grass", "count": 18446744073709551615}])"),
         "startItems[0].count"},
        {With(&Parts::rest, R"(, "startItems": [{"count": 3}])"), "startItems[0]: needs \"item\""},
        {With(&Parts::rest, R"(, "startItems": [7])"), "startItems[0]: expected an object"},
    };
    for (const Case& c : cases) {
        try {
            ParseSandboxLevel(c.text, "level.json");
            // Reached only if parsing returned normally. The failure is not fatal, so the
            // remaining rows still run.
            ADD_FAILURE() << "accepted: " << c.text;
        } catch (const DataError& e) {
            std::string what = e.what();
            // Checked apart from the fault, because many of the faults in the table name only the
            // entry and would not show that the file is missing from the message.
            EXPECT_NE(what.find("level.json"), std::string::npos) << what;
            EXPECT_NE(what.find(c.fault), std::string::npos) << what << "\n  expected: " << c.fault;
        }
    }
}

TEST(SandboxLevelTest, AMissingFileIsNamed) {
    try {
        // An unreadable file must raise the same DataError as damaged content, so a caller needs
        // one handler for both.
        LoadSandboxLevel("/nonexistent/sandbox.json");
        FAIL();
    } catch (const DataError& e) {
        EXPECT_NE(std::string(e.what()).find("/nonexistent/sandbox.json"), std::string::npos);
    }
}

}  // namespace
}  // namespace vg
