/*
 * Checks that SettingsStoreSqlite keeps values in its database file across reopening and a killed
 * process, and what it does when that file cannot be used. A damaged or foreign file is moved
 * aside and a new store takes its place, while a locked or unwritable one leaves the store working
 * in memory. Most tests write through one store, close it and open the same path again, so that
 * the values read come from disk. The last part covers how the path of the file is chosen from
 * folder names and environment variables.
 */
#include "backends/sqlite/SettingsStoreSqlite.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <optional>

#include "engine/core/Log.h"
#include "tests/support/TempDir.h"

namespace vg {

namespace {

namespace fs = std::filesystem;

class SettingsStoreSqliteTest : public ::testing::Test {
protected:
    SettingsStoreSqliteTest() : _path(_dir / "settings.db") {}

    // Opens a store whose errors are expected: a LogCapture still sees them.
    std::unique_ptr<SettingsStoreSqlite> OpenQuietly() {
        // The echo is off just while the store opens; errors logged by later calls on it are
        // echoed again.
        Log::SetEcho(false);
        auto store = SettingsStoreSqlite::Open(_path);
        Log::SetEcho(true);
        return store;
    }

    // Must stay declared before _path, which is built from it: members are initialised in the
    // order of their declaration.
    test::TempDir _dir;
    // Tests may point this elsewhere before they open a store, since OpenQuietly reads it at each
    // call.
    std::string _path;
};

TEST_F(SettingsStoreSqliteTest, ValuesAndDeletesSurviveReopening) {
    {
        // The inner scope closes this store, so the next one has to read the values from the file.
        auto store = SettingsStoreSqlite::Open(_path);
        EXPECT_TRUE(store->Persistent());
        EXPECT_EQ(store->GetFloat("SensitivitySaveKey", 2.5f), 2.5f);
        store->SetFloat("SensitivitySaveKey", 1.0f);
        store->SetInt("gone", 1);
        store->SetString("skin", "robot");
        store->DeleteKey("gone");
    }
    {
        auto store = SettingsStoreSqlite::Open(_path);
        EXPECT_EQ(store->GetFloat("SensitivitySaveKey", 2.5f), 1.0f);
        EXPECT_EQ(store->GetString("skin", ""), "robot");
        EXPECT_FALSE(store->HasKey("gone"));
        store->DeleteAll();
    }
    auto store = SettingsStoreSqlite::Open(_path);
    EXPECT_FALSE(store->HasKey("skin"));
}

TEST_F(SettingsStoreSqliteTest, WriteJustBeforeKillIsThereAtNextOpen) {
    {
        auto store = SettingsStoreSqlite::Open(_path);
        // Gives the child a value that is already on disk, so that a deletion is put to the test
        // as well as new writes.
        store->SetString("old", "to be deleted");
    }
    pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        // No cleanup of any kind: the store is never closed.
        auto store = SettingsStoreSqlite::Open(_path);
        // These calls must have handed their changes to the system by the time they return,
        // because nothing runs later to flush them. What is tested is the death of the process,
        // not a loss of power.
        store->SetFloat("BestTimeScoreKey", 61.25f);
        store->SetString("grid", "[1,2,3]");
        store->DeleteKey("old");
        // SIGKILL cannot be caught, so no destructor or exit handler gets a chance to run.
        kill(getpid(), SIGKILL);
        // Keeps the child from ever returning into the test runner, where it would carry on as a
        // second copy of it.
        _exit(1);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    // Proves that the child got as far as the kill; an earlier exit would make the checks below
    // meaningless.
    ASSERT_TRUE(WIFSIGNALED(status));
    ASSERT_EQ(WTERMSIG(status), SIGKILL);

    LogCapture capture;
    auto store = SettingsStoreSqlite::Open(_path);
    EXPECT_EQ(store->GetFloat("BestTimeScoreKey", 0.0f), 61.25f);
    EXPECT_EQ(store->GetString("grid", ""), "[1,2,3]");
    EXPECT_FALSE(store->HasKey("old"));
    // Whatever the killed process left beside the database must be dealt with without an error.
    EXPECT_EQ(capture.CountErrors(), 0);
}

TEST_F(SettingsStoreSqliteTest, CreatesParentFolders) {
    _path = _dir / "a/b/c/settings.db";
    // The store is a temporary that closes at the end of the statement, before the next line opens
    // the file again.
    SettingsStoreSqlite::Open(_path)->SetInt("k", 3);
    EXPECT_EQ(SettingsStoreSqlite::Open(_path)->GetInt("k", 0), 3);
}

TEST_F(SettingsStoreSqliteTest, EmptyFileIsANewStoreNotACorruptOne) {
    // SQLite takes a file of zero length as a new, empty database.
    test::WriteFile(_path, "");
    LogCapture capture;
    auto store = SettingsStoreSqlite::Open(_path);
    store->SetInt("k", 1);
    EXPECT_EQ(capture.CountErrors(), 0);
    EXPECT_FALSE(fs::exists(_path + ".corrupt-1"));
    EXPECT_EQ(SettingsStoreSqlite::Open(_path)->GetInt("k", 0), 1);
}

// Creates a database at the path with plain SQLite, bypassing the store. It returns void because
// the ASSERT macros need that, and a failed one leaves this function but does not stop its caller.
void MakeDatabase(const std::string& path, const char* sql) {
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(path.c_str(), &db), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(db, sql, nullptr, nullptr, nullptr), SQLITE_OK);
    sqlite3_close(db);
}

// Each way a file can be unusable; all must end the same way: file kept aside, store empty and working.
struct BadFile {
    // Becomes part of the test's name, so it has to be unique and made of letters, digits or
    // underscores.
    const char* name;
    // Puts the unusable thing at the path, where nothing exists yet.
    std::function<void(const std::string& path)> make;
};

class SettingsStoreSqliteBadFileTest : public SettingsStoreSqliteTest,
                                       public ::testing::WithParamInterface<BadFile> {};

TEST_P(SettingsStoreSqliteBadFileTest, IsMovedAsideWithAnErrorAndTheStoreStartsEmpty) {
    GetParam().make(_path);
    bool isFile = fs::is_regular_file(_path);
    // A folder has no bytes to compare, so the contents are remembered for regular files alone.
    std::string before = isFile ? test::ReadFile(_path) : "";

    LogCapture capture;
    auto store = OpenQuietly();

    std::string aside = _path + ".corrupt-1";
    ASSERT_TRUE(fs::exists(aside));
    if (isFile) {
        EXPECT_EQ(test::ReadFile(aside), before);
    }
    // One error, naming both the original path and the copy, tells the user where the old file
    // went.
    ASSERT_EQ(capture.CountErrors(), 1);
    EXPECT_TRUE(capture.Contains(_path, LogLevel::Error));
    EXPECT_TRUE(capture.Contains(aside, LogLevel::Error));

    EXPECT_TRUE(store->Persistent());
    EXPECT_FALSE(store->HasKey("SensitivitySaveKey"));
    EXPECT_EQ(store->GetFloat("SensitivitySaveKey", 2.5f), 2.5f);
    store->SetFloat("SensitivitySaveKey", 1.0f);
    // Closes the replacement store first, so the value read next shows that the new file really
    // holds data.
    store.reset();
    EXPECT_EQ(SettingsStoreSqlite::Open(_path)->GetFloat("SensitivitySaveKey", 2.5f), 1.0f);
}

// Two of the cases are sound databases that do not fit the store: one lacks the settings table,
// the other has it with different columns. The function at the end takes the test names from the
// cases.
INSTANTIATE_TEST_SUITE_P(
    Files, SettingsStoreSqliteBadFileTest,
    ::testing::Values(
        BadFile{"GarbageBytes", [](const std::string& p) { test::WriteFile(p, std::string(5000, '\x9c')); }},
        BadFile{"TextFile", [](const std::string& p) { test::WriteFile(p, "SensitivitySaveKey=1\n"); }},
        BadFile{"HeaderThenGarbage",
                [](const std::string& p) {
                    // The length is given because the header ends in a zero byte, at which a plain
                    // conversion from the literal would stop. 16 + 4080 bytes make 4096.
                    test::WriteFile(p, std::string("SQLite format 3\0", 16) + std::string(4080, '\xff'));
                }},
        BadFile{"OtherProgramsDatabase",
                [](const std::string& p) { MakeDatabase(p, "CREATE TABLE scores(name TEXT, points INT);"); }},
        BadFile{
            "WrongColumns",
            [](const std::string& p) { MakeDatabase(p, "CREATE TABLE settings(name TEXT, value TEXT);"); }},
        BadFile{"DamagedPage",
                [](const std::string& p) {
                    {
                        // Starts from a genuine store with rows in it, closed by the inner scope
                        // before its bytes are changed.
                        auto store = SettingsStoreSqlite::Open(p);
                        for (int i = 0; i < 50; ++i)
                            store->SetInt("key" + std::to_string(i), i);
                    }
                    // Scribble over the settings table's page (the second one), keeping the header intact.
                    std::string bytes = test::ReadFile(p);
                    // Two pages of 4096 bytes must exist before the second one can be damaged.
                    ASSERT_GE(bytes.size(), 8192u);
                    // Overwrites bytes 4096 to 4295, the start of the second page. The first page
                    // stays whole, so the file still looks like a database and the damage shows
                    // when the table is read.
                    for (std::size_t i = 4096; i < 4096 + 200; ++i)
                        bytes[i] = static_cast<char>(0xA5);
                    test::WriteFile(p, bytes);
                }},
        BadFile{"Folder", [](const std::string& p) { fs::create_directories(p + "/inside"); }}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(SettingsStoreSqliteTest, AnEarlierCorruptCopyIsNeverOverwritten) {
    test::WriteFile(_path, "first garbage");
    test::WriteFile(_path + "-journal", "its journal");
    // Number 2 is taken while 1 is free, so the first bad file goes to 1 and the second has to
    // pass over both and go to 3.
    test::WriteFile(_path + ".corrupt-2", "someone else's file");
    {
        LogCapture capture;
        // The returned store is dropped at once, which closes the fresh database before the test
        // overwrites it with more garbage.
        OpenQuietly();
    }
    EXPECT_EQ(test::ReadFile(_path + ".corrupt-1"), "first garbage");
    // A journal beside a bad file goes with it (SQLite may already have deleted an invalid one),
    // so the fresh store never replays it.
    EXPECT_FALSE(fs::exists(_path + "-journal"));

    test::WriteFile(_path, "second garbage");
    LogCapture capture;
    OpenQuietly();
    EXPECT_TRUE(capture.Contains(_path + ".corrupt-3", LogLevel::Error));
    EXPECT_EQ(test::ReadFile(_path + ".corrupt-1"), "first garbage");
    EXPECT_EQ(test::ReadFile(_path + ".corrupt-2"), "someone else's file");
    EXPECT_EQ(test::ReadFile(_path + ".corrupt-3"), "second garbage");
}

TEST_F(SettingsStoreSqliteTest, AFileLockedByAnotherProcessIsLeftAloneAndValuesStayInMemory) {
    {
        auto store = SettingsStoreSqlite::Open(_path);
        store->SetInt("kept", 5);
    }
    // A second connection stands in for the other process. Its exclusive transaction holds the
    // lock until the ROLLBACK below.
    sqlite3* other = nullptr;
    ASSERT_EQ(sqlite3_open(_path.c_str(), &other), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(other, "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr), SQLITE_OK);

    LogCapture capture;
    auto store = OpenQuietly();
    // A locked file is not a damaged one: the store falls back to memory and must not move the
    // file aside.
    EXPECT_FALSE(store->Persistent());
    EXPECT_GE(capture.CountErrors(), 1);
    EXPECT_FALSE(fs::exists(_path + ".corrupt-1"));
    store->SetInt("k", 2);
    EXPECT_EQ(store->GetInt("k", 0), 2);

    sqlite3_exec(other, "ROLLBACK", nullptr, nullptr, nullptr);
    sqlite3_close(other);
    // With the lock gone, the value written before it is still in the file.
    EXPECT_EQ(SettingsStoreSqlite::Open(_path)->GetInt("kept", 0), 5);
}

TEST_F(SettingsStoreSqliteTest, WhenNothingCanBeWrittenValuesStayInMemoryForTheRun) {
    // A regular file in the place of a folder stops the folders below it from being created,
    // whichever user runs the test; a folder without write permission would not stop root.
    test::WriteFile(_dir / "blocker", "a file where a folder should be");
    _path = _dir / "blocker/sub/settings.db";
    LogCapture capture;
    auto store = OpenQuietly();
    EXPECT_FALSE(store->Persistent());
    EXPECT_TRUE(capture.Contains("blocker", LogLevel::Error));
    store->SetString("skin", "robot");
    EXPECT_EQ(store->GetString("skin", ""), "robot");
}

// Values an older build or a hand edit may have left in the file.
TEST_F(SettingsStoreSqliteTest, StoredNonFiniteOrOutOfRangeFloatsReadAsTheDefault) {
    // Opened and dropped at once, so that the file and its settings table exist for the INSERT
    // below.
    OpenQuietly();
    // SQLite reads 9e999 as infinity. 1e300 and -3.5e38 are finite doubles, but lie beyond the
    // range of a float, which ends near 3.4e38.
    const char* values[] = {"NULL", "9e999", "-9e999", "1e300", "-3.5e38"};
    for (const char* value : values) {
        sqlite3* db = nullptr;
        ASSERT_EQ(sqlite3_open(_path.c_str(), &db), SQLITE_OK);
        // OR REPLACE puts each value in place of the one from the round before.
        std::string sql =
            std::string(
                "INSERT OR REPLACE INTO settings(key, kind, value) VALUES('SensitivitySaveKey', 1, ") +
            value + ")";
        EXPECT_EQ(sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr), SQLITE_OK) << value;
        sqlite3_close(db);

        LogCapture capture;
        auto store = OpenQuietly();
        // Reading the value may log the expected error too, so the echo is also off around
        // GetFloat.
        Log::SetEcho(false);
        EXPECT_EQ(store->GetFloat("SensitivitySaveKey", 2.5f), 2.5f) << value;
        Log::SetEcho(true);
        EXPECT_TRUE(capture.Contains("SensitivitySaveKey", LogLevel::Error)) << value;
    }
}

// Restores the working folder when a test has moved into another.
class WorkingFolder {
public:
    // The old folder is saved in the initialiser, before the body moves to the new one.
    explicit WorkingFolder(const fs::path& folder) : _old(fs::current_path()) { fs::current_path(folder); }
    ~WorkingFolder() { fs::current_path(_old); }

private:
    fs::path _old;
};

// SQLite reads a name beginning with "file:" as a URI; the store must keep a folder by that name.
TEST_F(SettingsStoreSqliteTest, FolderNamesThatLookLikeUrisAreFoldersWhereTheValuesStay) {
    // Being local, this is destroyed before the fixture's temporary folder, so the process has
    // moved out by the time that folder is deleted.
    WorkingFolder here(_dir.Path());
    // Taken as SQLite names, some of these would lose their values: mode=memory and :memory: mean
    // a database that vanishes on closing. The last one decodes to two dots, the parent folder.
    const char* folders[] = {"file:abc", "file:x?mode=memory", "file:y?vfs=none&cache=shared",
                             "file:",    ":memory:",           "file:%2e%2e"};
    for (const char* folder : folders) {
        const std::string path = SettingsPathIn(folder);
        {
            auto store = SettingsStoreSqlite::Open(path);
            EXPECT_TRUE(store->Persistent()) << folder;
            // The folder was given as a relative name, yet Path reports the full one.
            EXPECT_EQ(store->Path(), (_dir.Path() / folder / "settings.db").string()) << folder;
            store->SetString("skin", folder);
        }
        EXPECT_TRUE(fs::is_regular_file(_dir.Path() / folder / "settings.db")) << folder;
        // The first store is closed by now, so the value has to come from the file.
        EXPECT_EQ(SettingsStoreSqlite::Open(path)->GetString("skin", ""), folder);
    }
}

// Sets a variable for the length of a scope, or removes it when value is null, and puts the
// earlier state back at the end. The name is kept as a pointer, so its text must outlive the
// object, as a literal does.
class EnvironmentVariable {
public:
    EnvironmentVariable(const char* name, const char* value) : _name(name) {
        // Copied into a string before the change, because setenv may invalidate the pointer that
        // getenv returned.
        if (const char* old = std::getenv(name))
            _old = old;
        if (value)
            setenv(name, value, 1);
        else
            unsetenv(name);
    }
    ~EnvironmentVariable() {
        if (_old)
            setenv(_name, _old->c_str(), 1);
        else
            unsetenv(_name);
    }

private:
    const char* _name;
    // Empty means that the variable was not set, which differs from being set to an empty string.
    std::optional<std::string> _old;
};

TEST(SettingsLocationTest, DefaultDataDirFollowsXdgThenHome) {
    struct Case {
        const char* xdg;
        const char* home;
        const char* expected;
    };
    // An XDG folder counts only if it is an absolute path; unset, empty and relative values fall
    // back to the folder under HOME.
    const Case cases[] = {
        {"/data/xdg", "/home/me", "/data/xdg/voxelgard"},
        {nullptr, "/home/me", "/home/me/.local/share/voxelgard"},
        {"", "/home/me", "/home/me/.local/share/voxelgard"},
        {"relative/dir", "/home/me", "/home/me/.local/share/voxelgard"},
    };
    for (const Case& c : cases) {
        // Both guards live for one round of the loop, so each case starts from the process's real
        // environment.
        EnvironmentVariable xdg("XDG_DATA_HOME", c.xdg);
        EnvironmentVariable home("HOME", c.home);
        // A null pointer cannot be streamed as text, so the unset case gets a label.
        EXPECT_EQ(DefaultDataDir(), c.expected) << (c.xdg ? c.xdg : "(unset)");
    }
    EXPECT_EQ(SettingsPathIn("/tmp/run1"), "/tmp/run1/settings.db");
}

}  // namespace

}  // namespace vg
