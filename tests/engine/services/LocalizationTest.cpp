/*
 * Checks the phrase tables: switching language, telling subscribers, and refusing unknown names or
 * malformed files. SetLanguage takes a key such as "Language/Russian", reads the table of that
 * name from the folder and then calls the subscribers, who translate again for themselves. The
 * fixture writes two small tables to a temporary folder, while the last test reads the shipped
 * ones.
 */
#include "engine/services/Localization.h"

#include <gtest/gtest.h>

#include <set>

#include "engine/core/Errors.h"
#include "engine/services/Assets.h"
#include "engine/services/JsonFile.h"
#include "tests/support/TempDir.h"

namespace vg {

namespace {

class LocalizationTest : public ::testing::Test {
protected:
    LocalizationTest() {
        test::WriteFile(_dir / "English.json", R"({"Play": "Play", "Save": "Save"})");
        // "Save" is left out here on purpose, so that a phrase missing from the current table can
        // be tested.
        test::WriteFile(_dir / "Russian.json", R"({"Play": "Играть"})");
    }
    test::TempDir _dir;
    // Needs _dir to be declared above it, for its path. It is built before the constructor body
    // writes the tables, so they are read when a language is set and not on construction.
    Localization _localization{_dir.Path().string()};
};

TEST_F(LocalizationTest, SwitchingNotifiesEveryElementWithTheNewLanguageInPlace) {
    std::vector<std::string> seen;
    // The returned callback copies who, which ends with this call, and translates at the moment it
    // is notified, so what it records shows whether the new table was already in place.
    auto label = [&](const std::string& who) {
        return [&, who] { seen.push_back(who + ":" + _localization.Translate("Play")); };
    };
    _localization.Subscribe(label("a"));
    auto b = _localization.Subscribe(label("b"));
    _localization.Subscribe(label("c"));

    _localization.SetLanguage(Localization::Russian);
    EXPECT_EQ(_localization.CurrentLanguage(), "Language/Russian");
    EXPECT_EQ(seen, (std::vector<std::string>{"a:Играть", "b:Играть", "c:Играть"}));

    seen.clear();
    _localization.Unsubscribe(b);
    _localization.SetLanguage(Localization::English);
    EXPECT_EQ(seen, (std::vector<std::string>{"a:Play", "c:Play"}));
}

TEST_F(LocalizationTest, AnElementLeavingDuringNotificationIsNotCalledAfterwards) {
    int laterCalls = 0;
    Localization::SubscriptionId later = 0;
    // Captures later by reference because the id is known only after the next line; a copy would
    // still hold 0. Subscribers are called in the order they joined, so this one runs first and
    // removes the other in the middle of the notification.
    _localization.Subscribe([&] { _localization.Unsubscribe(later); });
    later = _localization.Subscribe([&] { ++laterCalls; });
    _localization.SetLanguage(Localization::English);
    EXPECT_EQ(laterCalls, 0);
}

TEST_F(LocalizationTest, AScopedHandleListensUntilItGoesAndMayOutliveTheLocalization) {
    int calls = 0;
    {
        Subscription handle = _localization.Scoped([&] { ++calls; });
        _localization.SetLanguage(Localization::Russian);
    }
    _localization.SetLanguage(Localization::English);
    // The one call is from the switch inside the block; the handle had gone before the switch back
    // to English.
    EXPECT_EQ(calls, 1);

    Subscription outliving;
    {
        Localization gone(_dir.Path().string());
        outliving = gone.Scoped([&] { ++calls; });
    }
    EXPECT_FALSE(outliving.Active());
    outliving.Reset();  // must not reach the destroyed localization
}

TEST_F(LocalizationTest, MissingPhraseAnswersItsName) {
    EXPECT_EQ(_localization.CurrentLanguage(), "");
    EXPECT_EQ(_localization.Translate("Play"), "Play");
    _localization.SetLanguage(Localization::Russian);
    EXPECT_EQ(_localization.Translate("Play"), "Играть");
    // A language is set but its table lacks this phrase, which is treated the same way as having
    // no language at all.
    EXPECT_EQ(_localization.Translate("Save"), "Save");
    EXPECT_EQ(_localization.Translate(""), "");
}

TEST_F(LocalizationTest, UnknownLanguageIsRefusedAndNothingChanges) {
    _localization.SetLanguage(Localization::Russian);
    int calls = 0;
    _localization.Subscribe([&] { ++calls; });
    // Besides an unknown language these are a name without the prefix, the prefix alone, a name
    // that would climb out of the folder if used as a path, and one with a trailing slash.
    // HasLanguage must agree with SetLanguage on each.
    for (const char* name :
         {"Language/Klingon", "English", "Language/", "Language/../English", "Language/English/"}) {
        try {
            _localization.SetLanguage(name);
            ADD_FAILURE() << name;
        } catch (const ArgumentException& e) {
            EXPECT_NE(std::string(e.what()).find(name), std::string::npos) << e.what();
        }
        EXPECT_FALSE(_localization.HasLanguage(name)) << name;
    }
    EXPECT_EQ(_localization.CurrentLanguage(), "Language/Russian");
    EXPECT_EQ(calls, 0);
}

TEST_F(LocalizationTest, MalformedTableIsADataErrorNamingTheFile) {
    // The first table lacks a colon. The second and third are valid JSON of the wrong shape, a
    // list and a number for a phrase, so parsing alone is not enough to accept a table.
    const std::pair<const char*, const char*> tables[] = {
        {"Broken", "{\n  \"Play\": \"Играть\",\n  \"Save\" \"Сохранить\"\n}"},
        {"List", R"(["Play", "Save"])"},
        {"Number", R"({"Play": 5})"},
        {"Empty", ""},
    };
    for (auto [name, text] : tables) {
        std::string path = _dir / (std::string(name) + ".json");
        test::WriteFile(path, text);
        try {
            _localization.SetLanguage(std::string("Language/") + name);
            ADD_FAILURE() << name;
        } catch (const DataError& e) {
            EXPECT_NE(std::string(e.what()).find(path), std::string::npos) << e.what();
        }
        // No language was set before, and a failed load must leave it that way.
        EXPECT_EQ(_localization.CurrentLanguage(), "") << name;
    }
}

TEST(LocalizationAssetsTest, ShippedTablesCoverTheSamePhrasesIncludingTheMenu) {
    auto english = LoadJsonFile(AssetPath("localization/English.json"));
    auto russian = LoadJsonFile(AssetPath("localization/Russian.json"));
    // Only the phrase names are compared, as sets, so a name present in one table and not in the
    // other fails whatever the order of the files.
    std::set<std::string> englishPhrases, russianPhrases;
    for (const auto& [phrase, text] : english.items())
        englishPhrases.insert(phrase);
    for (const auto& [phrase, text] : russian.items())
        russianPhrases.insert(phrase);
    EXPECT_EQ(englishPhrases, russianPhrases);
    for (const char* label : {"Play", "Sandbox", "BedWars", "Obby", "OnlyUp", "Save", "Settings", "Menu"})
        EXPECT_TRUE(englishPhrases.contains(label)) << label;

    // Given no folder, it has to find the shipped tables by itself.
    Localization localization;
    localization.SetLanguage(Localization::Russian);
    EXPECT_EQ(localization.Translate("Settings"), "Настройки");
}

}  // namespace

}  // namespace vg
