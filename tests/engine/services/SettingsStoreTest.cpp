/*
 * Puts an in-memory settings store and an SQLite one through the same checks, by way of the
 * ISettingsStore interface they share. The suite parameter is a plain name; SetUp turns it into a
 * store, and the test bodies reach that store only through Store(), so no check can depend on
 * which one runs. GoogleTest builds a new fixture for each test and parameter, so values written
 * by one test are not there in the next.
 */
#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <functional>
#include <limits>
#include <memory>

#include "backends/sqlite/SettingsStoreSqlite.h"
#include "engine/core/Log.h"
#include "engine/services/SettingsStoreMemory.h"
#include "tests/support/TempDir.h"

namespace vg {

namespace {

// What every store must do, whatever keeps the values.
class SettingsStoreContractTest : public ::testing::TestWithParam<std::string> {
protected:
    void SetUp() override {
        // Any name other than "Memory" opens the SQLite store, so a further name in the Values
        // list below would test SQLite a second time until it gets a branch here.
        if (GetParam() == "Memory")
            _store = std::make_unique<SettingsStoreMemory>();
        else
            _store = SettingsStoreSqlite::Open(_dir / "settings.db");
    }
    ISettingsStore& Store() { return *_store; }

    // Declared before _store on purpose: members are destroyed in reverse order, so the store is
    // gone before the directory that holds its database file.
    test::TempDir _dir;
    std::unique_ptr<ISettingsStore> _store;
};

TEST_P(SettingsStoreContractTest, FreshStoreAnswersDefaultsThenStoredValues) {
    EXPECT_FALSE(Store().HasKey("SensitivitySaveKey"));
    EXPECT_EQ(Store().GetFloat("SensitivitySaveKey", 2.5f), 2.5f);
    EXPECT_EQ(Store().GetInt("missing", -7), -7);
    EXPECT_EQ(Store().GetString("missing", "fallback"), "fallback");

    Store().SetFloat("SensitivitySaveKey", 1.0f);
    Store().SetInt("count", 42);
    Store().SetString("skin", "knight");
    EXPECT_TRUE(Store().HasKey("SensitivitySaveKey"));
    EXPECT_EQ(Store().GetFloat("SensitivitySaveKey", 2.5f), 1.0f);
    EXPECT_EQ(Store().GetInt("count", 0), 42);
    EXPECT_EQ(Store().GetString("skin", ""), "knight");
}

// A stored type is part of the value, and nothing is converted on reading: the string "12" read as
// an int answers -1, not 12. The key still counts as present.
TEST_P(SettingsStoreContractTest, ReadingAnotherTypeAnswersTheDefault) {
    Store().SetInt("int", 12);
    Store().SetFloat("float", 3.5f);
    Store().SetString("string", "12");

    EXPECT_EQ(Store().GetFloat("int", -1.0f), -1.0f);
    EXPECT_EQ(Store().GetString("int", "d"), "d");
    EXPECT_EQ(Store().GetInt("float", -1), -1);
    EXPECT_EQ(Store().GetString("float", "d"), "d");
    EXPECT_EQ(Store().GetInt("string", -1), -1);
    EXPECT_EQ(Store().GetFloat("string", -1.0f), -1.0f);
    EXPECT_TRUE(Store().HasKey("string"));

    // Writing another type replaces the value and its type.
    Store().SetString("int", "now text");
    EXPECT_EQ(Store().GetInt("int", -1), -1);
    EXPECT_EQ(Store().GetString("int", ""), "now text");
}

TEST_P(SettingsStoreContractTest, DeleteKeyAndDeleteAll) {
    Store().SetInt("a", 1);
    Store().SetInt("b", 2);
    Store().DeleteKey("a");
    // Deleting a key that was never stored must pass quietly and leave "b" as it is.
    Store().DeleteKey("never there");
    EXPECT_FALSE(Store().HasKey("a"));
    EXPECT_EQ(Store().GetInt("a", 9), 9);
    EXPECT_EQ(Store().GetInt("b", 9), 2);

    Store().DeleteAll();
    EXPECT_FALSE(Store().HasKey("b"));
    // The store has to stay usable after DeleteAll, not just be empty.
    Store().SetInt("b", 3);
    EXPECT_EQ(Store().GetInt("b", 9), 3);
}

TEST_P(SettingsStoreContractTest, AwkwardKeysAndValuesRoundTrip) {
    // Quotes, SQL text, pattern wildcards, the empty key and non-ASCII letters must all be taken
    // literally. The explicit length 10 keeps the zero byte inside the eighth key; without it the
    // string would end at "nul" and equal the ninth.
    const std::string keys[] = {
        "it's", "\"quoted\"",    "'; DROP TABLE settings; --",   "key = ?1 OR 1=1",  "%_*",
        "",     "ключ настроек", std::string("nul\0inside", 10), std::string("nul"),
    };
    int n = 0;
    // The whole set is written before any key is read, so keys that fall together show up. If keys
    // were cut at a zero byte, the eighth would read back 9, the number of the ninth, instead of
    // 8.
    for (const std::string& key : keys)
        Store().SetInt(key, ++n);
    n = 0;
    for (const std::string& key : keys)
        EXPECT_EQ(Store().GetInt(key, -1), ++n) << key;

    // An escaped JSON grid is a long string full of quotes and backslashes.
    std::string grid = "[{\"x\":1,\"name\":\"a\\\"b\"}]" + std::string(200000, 'g') + std::string("\0end", 4);
    Store().SetString("grid", grid);
    EXPECT_EQ(Store().GetString("grid", ""), grid);
}

TEST_P(SettingsStoreContractTest, NumbersRoundTripExactly) {
    for (int value : {0, -1, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()}) {
        Store().SetInt("int", value);
        EXPECT_EQ(Store().GetInt("int", 5), value);
    }
    for (float value : {0.1f, -0.0f, std::numeric_limits<float>::denorm_min(),
                        std::numeric_limits<float>::max(), std::numeric_limits<float>::lowest(), 123.456f}) {
        Store().SetFloat("float", value);
        // Bits are compared because == calls -0.0f and 0.0f equal and would let a lost sign pass.
        EXPECT_EQ(std::bit_cast<std::uint32_t>(Store().GetFloat("float", 5.0f)),
                  std::bit_cast<std::uint32_t>(value))
            << value;
    }
}

// A non-finite setting would come back on every later start; it is refused and the old value kept.
TEST_P(SettingsStoreContractTest, NonFiniteFloatsAreRefusedWithAnErrorAndTheOldValueStays) {
    for (float value : {std::numeric_limits<float>::quiet_NaN(), -std::numeric_limits<float>::quiet_NaN(),
                        std::numeric_limits<float>::infinity(), -std::numeric_limits<float>::infinity()}) {
        // Puts a good value back each round, so the check below shows that the refused write left
        // it alone.
        Store().SetFloat("SensitivitySaveKey", 1.5f);
        LogCapture capture;
        Log::SetEcho(false);
        Store().SetFloat("SensitivitySaveKey", value);
        Store().SetFloat("fresh", value);
        Log::SetEcho(true);
        EXPECT_TRUE(capture.Contains("SensitivitySaveKey", LogLevel::Error)) << value;
        EXPECT_EQ(Store().GetFloat("SensitivitySaveKey", 5.0f), 1.5f) << value;
        // A refused write to a new key must not create the key either.
        EXPECT_FALSE(Store().HasKey("fresh")) << value;
    }
}

// The parameter doubles as the test name suffix, so names here must be unique and hold only
// letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Stores, SettingsStoreContractTest, ::testing::Values("Memory", "Sqlite"),
                         [](const auto& info) { return info.param; });

}  // namespace

}  // namespace vg
