/*
 * Checks how JSON files are read and how the assets folder is found. Faults in the data must
 * surface as DataError with the file's name in the message, whether the text came from disk
 * through LoadJsonFile or was handed to ParseJson with a name. The assets tests build small folder
 * trees in temporary directories and ask which one is chosen; a folder qualifies by holding
 * items.json. One of them changes an environment variable of the whole process and has to remove
 * it again.
 */
#include "engine/services/JsonFile.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <stdexcept>
#include <vector>

#include "engine/core/Errors.h"
#include "engine/services/Assets.h"
#include "tests/support/TempDir.h"

namespace vg {

namespace {

// Catches DataError alone, so an exception of another type escapes and fails the test that called
// it.
std::string ErrorOf(const std::string& path) {
    try {
        LoadJsonFile(path);
    } catch (const DataError& e) {
        return e.what();
    }
    return "";
}

TEST(JsonFileTest, ReadsAFileAndNamesTheFileAndPlaceOfAFault) {
    test::TempDir dir;
    std::string good = dir / "good.json";
    test::WriteFile(good, R"({"items": [1, 2]})");
    EXPECT_EQ(LoadJsonFile(good)["items"][1], 2);

    std::string bad = dir / "bad.json";
    // The value of "b" is missing on the third line of the text, which is the line the message
    // must give.
    test::WriteFile(bad, "{\n  \"a\": 1,\n  \"b\": }\n");
    std::string message = ErrorOf(bad);
    EXPECT_NE(message.find(bad), std::string::npos) << message;
    EXPECT_NE(message.find("line 3"), std::string::npos) << message;

    std::string missing = dir / "missing.json";
    message = ErrorOf(missing);
    EXPECT_NE(message.find(missing), std::string::npos) << message;
}

TEST(JsonFileTest, NumbersBeyondADoubleAndRepeatedKeysAreFaultsOfTheFile) {
    struct Case {
        const char* text;
        const char* fault;
    };
    // The largest double is about 1.8e308, so 1e400 and -1e309 are well-formed numbers that do not
    // fit. The repeated keys come once side by side and once with another key between them, inside
    // an object in a list.
    const Case cases[] = {
        {R"({"spawnYaw": 1e400})", "number overflow"},
        {R"({"spawn": [0, -1e309, 0]})", "number overflow"},
        {R"([1, 2, 123456789e999])", "number overflow"},
        {R"({"id": "stone", "id": "dirt"})", "\"id\" appears twice"},
        {R"({"items": [{"a": 1, "b": 2, "a": 3}]})", "\"a\" appears twice"},
    };
    // Uses ADD_FAILURE where FAIL would return, so one accepted text does not hide the cases after
    // it.
    for (const Case& c : cases) {
        try {
            ParseJson(c.text, "levels/bad.json");
            ADD_FAILURE() << "accepted " << c.text;
        } catch (const DataError& e) {
            std::string message = e.what();
            EXPECT_NE(message.find("levels/bad.json"), std::string::npos) << message;
            EXPECT_NE(message.find(c.fault), std::string::npos) << message;
        }
    }
    // The same key in separate objects is no fault.
    EXPECT_EQ(ParseJson(R"([{"id": 1}, {"id": 2, "o": {"id": 3}}])", "ok.json")[1]["o"]["id"], 3);
}

// The repeated-key check builds the document itself; it must read every document as the plain
// parser does, and find a repeated key however deep and however late in a long list it comes.
TEST(JsonFileTest, ReadsWhatThePlainParserReadsAndFindsRepeatsAnywhere) {
    std::string longList = "{\"checkpoints\": [";
    // The entries all use the keys "at" and "n", which is no fault since each is an object of its
    // own. Only the first goes without a leading comma.
    for (int i = 0; i < 20000; ++i)
        longList +=
            (i ? ",{\"at\": [" : "{\"at\": [") + std::to_string(i) + ", 1, -2], \"n\": {\"k\": null}}";
    longList += "]}";
    // Among these are the largest unsigned and the smallest signed 64-bit integers, a surrogate
    // pair, an empty key, a key with a null character in it and lists nested 500 deep.
    const std::string same[] = {
        "null",
        "true",
        "-0",
        "18446744073709551615",
        "-9223372036854775808",
        "1.5e-300",
        "\"\\u00e9\\ud83d\\ude00\"",
        "[]",
        "{}",
        "[[], {}, [[[]]], {\"a\": {}}]",
        R"({"b": 1, "a": [1, 2.5, "x", false, null]})",
        R"({"": 1, " ": 2, "a\u0000b": 3})",
        std::string(500, '[') + std::string(500, ']'),
        longList,
    };
    for (const std::string& text : same)
        EXPECT_EQ(ParseJson(text, "same.json"), nlohmann::json::parse(text)) << text.substr(0, 60);

    struct Repeat {
        std::string text;
        const char* key;
    };
    // Cutting the last two characters, "]}", reopens the long list so that a faulty entry can
    // follow the 20000 good ones. In the third text the key returns after a nested list and object
    // have closed, so the outer object's keys must still be remembered.
    const Repeat repeats[] = {
        {longList.substr(0, longList.size() - 2) + ", {\"at\": 1, \"at\": 2}]}", "\"at\""},
        {R"([[[[{"deep": {"x": 1, "y": {"z": 1, "z": 2}}}]]]])", "\"z\""},
        {R"({"a": [], "b": {}, "a": 3})", "\"a\""},
        {R"({"": 1, "": 2})", "\"\""},
    };
    for (const Repeat& r : repeats) {
        try {
            ParseJson(r.text, "levels/repeat.json");
            // Prints the last 80 characters at most, because in the long list the repeat is at the
            // very end.
            ADD_FAILURE() << "accepted " << r.text.substr(r.text.size() > 80 ? r.text.size() - 80 : 0);
        } catch (const DataError& e) {
            std::string message = e.what();
            EXPECT_NE(message.find("levels/repeat.json"), std::string::npos) << message;
            EXPECT_NE(message.find(std::string(r.key) + " appears twice"), std::string::npos) << message;
        }
    }
    // Text after the document, and none at all, are faults as before.
    for (const char* bad : {"{} {}", "", "[1,]"})
        EXPECT_THROW(ParseJson(bad, "bad.json"), DataError) << bad;
}

TEST(AssetsTest, PathsJoinTheAssetsFolderWhichTheEnvironmentCanMove) {
    // Found from where the test binary runs: the build folder inside the source tree.
    std::string found = AssetsDir();
    EXPECT_TRUE(std::filesystem::is_regular_file(std::filesystem::path(found) / "items.json")) << found;
    EXPECT_EQ(AssetPath("localization/English.json"), found + "/localization/English.json");
    test::TempDir elsewhere;
    test::WriteFile(elsewhere / "items.json", "{}");
    // The variable changes between calls within this test, so AssetsDir has to look at it anew
    // each time; an answer kept from the first call would fail here.
    setenv("VOXELGARD_ASSETS", std::string(elsewhere / "").c_str(), 1);
    // Both sides are normalised so that the folder is compared and not the way its separators are
    // written.
    EXPECT_EQ(std::filesystem::path(AssetPath("items.json")).lexically_normal(),
              std::filesystem::path(elsewhere / "items.json").lexically_normal());
    // A mistyped folder is refused by name rather than read as an empty world.
    setenv("VOXELGARD_ASSETS", "/elsewhere/assets", 1);
    try {
        AssetsDir();
        FAIL() << "a folder without the data was taken";
    } catch (const std::runtime_error& e) {
        EXPECT_NE(std::string(e.what()).find("/elsewhere/assets"), std::string::npos) << e.what();
    }
    // The setting belongs to the whole process and would reach later tests. With it gone, the
    // search must give the first answer again.
    unsetenv("VOXELGARD_ASSETS");
    EXPECT_EQ(AssetsDir(), found);
}

TEST(AssetsTest, TheFolderIsFoundBesideTheBinaryInTheInstalledTreeOrTheWorkingFolder) {
    test::TempDir root;
    const std::string bin = root / "prefix/bin", installed = root / "prefix/share/voxelgard/assets";
    std::filesystem::create_directories(bin);
    std::filesystem::create_directories(installed);
    std::filesystem::create_directories(root / "cwd/assets");
    std::vector<std::string> candidates = AssetsCandidates(bin, root / "cwd");
    // Stops the test on a wrong count, since the lines below index into the list.
    ASSERT_EQ(candidates.size(), 4u);
    EXPECT_EQ(candidates[0], bin + "/assets");
    EXPECT_EQ(candidates[1], installed);
    EXPECT_EQ(candidates[3], root / "cwd/assets");

    // A folder counts only once it holds the catalogue; the first that does wins.
    test::WriteFile(root / "cwd/assets/items.json", "{}");
    // The installed folder exists but is still empty, so it is passed over although it comes
    // earlier in the list.
    EXPECT_EQ(FindAssetsIn(candidates), root / "cwd/assets");
    // Now two candidates hold the file, and index 1 wins over index 3.
    test::WriteFile(installed + "/items.json", "{}");
    EXPECT_EQ(FindAssetsIn(candidates), installed);
}

TEST(AssetsTest, MissingDataNamesEveryPlaceLookedIn) {
    test::TempDir root;
    // Neither folder is created, so no candidate can qualify and the message has to list them all,
    // together with the variable that can point elsewhere.
    std::vector<std::string> candidates = AssetsCandidates(root / "bin", root / "cwd");
    try {
        FindAssetsIn(candidates);
        FAIL() << "no folder holds the data";
    } catch (const std::runtime_error& e) {
        std::string message = e.what();
        for (const std::string& place : candidates)
            EXPECT_NE(message.find(place), std::string::npos) << message;
        EXPECT_NE(message.find("VOXELGARD_ASSETS"), std::string::npos) << message;
    }
}

}  // namespace

}  // namespace vg
