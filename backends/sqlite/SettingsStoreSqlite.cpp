/*
 * Keeps typed key/value settings in one SQLite table, reached through statements that are prepared
 * once when a store is opened. Open checks the file, creates the table in a new one, sets an
 * unusable one aside and tries again, and falls back to an in-memory database, so getters and
 * setters run the same SQL either way. Typed getters go through Lookup, which answers the caller's
 * default for a missing key or another kind. Setters go through Write, which logs a failure and
 * does not throw. Each use of a shared statement is wrapped in a StatementUse, so the next call
 * finds it reset.
 */
#include "backends/sqlite/SettingsStoreSqlite.h"

#include <sqlite3.h>

#include <array>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <limits>
#include <optional>
#include <vector>

#include "engine/core/Errors.h"
#include "engine/core/Log.h"

namespace vg {

namespace fs = std::filesystem;

namespace {

// These numbers are stored in the kind column and repeated in the table's CHECK. Renumbering them
// would make saved rows read as another type, and a new kind needs a wider CHECK.
enum class Kind { Int = 0, Float = 1, String = 2 };

// Files SQLite may keep beside the database; they belong to it and move with it.
constexpr std::array<const char*, 3> kSideFiles = {"-journal", "-wal", "-shm"};

// The value column has no declared type, so SQLite keeps integers, reals and text as they were
// bound. Column names and order must match the list in CheckSchema, or a file created here would
// be refused at the next start.
constexpr const char* kCreateSchema =
    "CREATE TABLE settings("
    " key TEXT PRIMARY KEY NOT NULL,"
    " kind INTEGER NOT NULL CHECK(kind IN (0, 1, 2)),"
    " value);"
    "PRAGMA user_version = 1;";

// Does not follow links, so a dangling symlink counts as taken. A path that cannot be examined
// counts as taken too, because its type is then not not_found.
bool PathTaken(const fs::path& p) {
    std::error_code ec;
    return fs::symlink_status(p, ec).type() != fs::file_type::not_found;
}

// Why a file could not be used, and whether moving it aside can help.
struct OpenFailure {
    std::string reason;
    bool fileAtFault;  // false for a lock held by someone else: the file itself is fine
};

class Statement {
public:
    Statement(sqlite3* db, const char* sql) {
        if (sqlite3_prepare_v3(db, sql, -1, SQLITE_PREPARE_PERSISTENT, &_stmt, nullptr) != SQLITE_OK) {
            std::string message = sqlite3_errmsg(db);
            // The message is copied first because finalizing may change the connection's error.
            // The destructor does not run for a constructor that throws, so the cleanup happens
            // here.
            sqlite3_finalize(_stmt);
            _stmt = nullptr;
            throw DataError("Settings store: cannot prepare statement: " + message);
        }
    }
    ~Statement() { sqlite3_finalize(_stmt); }
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;
    sqlite3_stmt* Get() const { return _stmt; }

private:
    sqlite3_stmt* _stmt = nullptr;
};

// Leaves a statement ready for its next use, whatever happened during this one.
class StatementUse {
public:
    explicit StatementUse(const Statement& statement) : _stmt(statement.Get()) {}
    ~StatementUse() {
        // A reset ends the read or write that the step began; a SELECT left standing on its row
        // would keep its lock on the file. Reset keeps the bound values, so they are cleared
        // separately.
        sqlite3_reset(_stmt);
        sqlite3_clear_bindings(_stmt);
    }
    StatementUse(const StatementUse&) = delete;
    StatementUse& operator=(const StatementUse&) = delete;
    sqlite3_stmt* operator->() const { return _stmt; }
    operator sqlite3_stmt*() const { return _stmt; }
    void BindText(int index, const std::string& text) {
        // SQLITE_TRANSIENT makes SQLite take its own copy, so the caller's string need not outlive
        // this call.
        sqlite3_bind_text(_stmt, index, text.data(), static_cast<int>(text.size()), SQLITE_TRANSIENT);
    }

private:
    sqlite3_stmt* _stmt;
};

// sqlite3_close refuses to close a connection that still has unfinalized statements, so those must
// be gone before this runs.
struct CloseDatabase {
    void operator()(sqlite3* db) const { sqlite3_close(db); }
};

// Runs the statements in the string one after another and stops at the first failure, which lets
// kCreateSchema go through in one call.
int Exec(sqlite3* db, const char* sql) {
    return sqlite3_exec(db, sql, nullptr, nullptr, nullptr);
}

bool IsLockFailure(int rc) {
    // The low byte of an extended code is the primary one: SQLITE_BUSY_SNAPSHOT is 517, and 517 &
    // 0xff gives 5, SQLITE_BUSY.
    int primary = rc & 0xff;
    return primary == SQLITE_BUSY || primary == SQLITE_LOCKED;
}

// A sound database answers with the single row "ok", a damaged one with rows that describe the
// damage. Returns nothing when the file is sound.
std::optional<OpenFailure> CheckIntegrity(sqlite3* db) {
    sqlite3_stmt* stmt = nullptr;
    int rc = sqlite3_prepare_v2(db, "PRAGMA integrity_check", -1, &stmt, nullptr);
    std::vector<std::string> problems;
    while (rc == SQLITE_OK || rc == SQLITE_ROW) {
        rc = sqlite3_step(stmt);
        if (rc != SQLITE_ROW)
            break;
        const unsigned char* text = sqlite3_column_text(stmt, 0);
        problems.emplace_back(text ? reinterpret_cast<const char*>(text) : "");
    }
    std::optional<OpenFailure> failure;
    // Reached when the prepare or a step failed, as with a file that is not a database. A lock
    // says nothing about the content, so it does not blame the file.
    if (rc != SQLITE_DONE) {
        failure = OpenFailure{sqlite3_errmsg(db), !IsLockFailure(sqlite3_extended_errcode(db))};
    } else if (problems.size() != 1 || problems[0] != "ok") {
        failure = OpenFailure{"integrity check failed: " + (problems.empty() ? "" : problems[0]), true};
    }
    sqlite3_finalize(stmt);
    return failure;
}

// The file must hold exactly our one table with our columns, or nothing at all (a new file).
std::optional<OpenFailure> CheckSchema(sqlite3* db, bool& empty) {
    sqlite3_stmt* stmt = nullptr;
    std::vector<std::string> tables;
    if (sqlite3_prepare_v2(db,
                           "SELECT name FROM sqlite_schema WHERE type = 'table' AND name NOT LIKE 'sqlite_%'",
                           -1, &stmt, nullptr) != SQLITE_OK) {
        return OpenFailure{sqlite3_errmsg(db), true};
    }
    while (sqlite3_step(stmt) == SQLITE_ROW)
        tables.emplace_back(reinterpret_cast<const char*>(sqlite3_column_text(stmt, 0)));
    sqlite3_finalize(stmt);
    // Tells TryOpen to create the schema; no tables at all is a valid answer, not a failure.
    empty = tables.empty();
    if (empty)
        return std::nullopt;
    if (tables.size() != 1 || tables[0] != "settings")
        return OpenFailure{"not a settings file (wrong schema)", true};

    // Sorting by cid gives the declared order, so an extra, renamed or reordered column makes the
    // comparison fail.
    std::vector<std::string> columns;
    sqlite3_prepare_v2(db, "SELECT name FROM pragma_table_info('settings') ORDER BY cid", -1, &stmt, nullptr);
    while (sqlite3_step(stmt) == SQLITE_ROW)
        columns.emplace_back(reinterpret_cast<const char*>(sqlite3_column_text(stmt, 0)));
    sqlite3_finalize(stmt);
    if (columns != std::vector<std::string>{"key", "kind", "value"})
        return OpenFailure{"not a settings file (wrong schema)", true};
    return std::nullopt;
}

// Opens a usable database at path, or answers why not.
sqlite3* TryOpen(const std::string& path, OpenFailure& failure) {
    sqlite3* db = nullptr;
    int rc = sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    if (rc != SQLITE_OK) {
        // SQLite usually hands back a handle even when opening fails, and it must still be closed.
        // It is null when there was no memory for one, and then the text comes from the code
        // alone.
        failure = {db ? sqlite3_errmsg(db) : sqlite3_errstr(rc), true};
        sqlite3_close(db);
        return nullptr;
    }
    sqlite3_extended_result_codes(db, 1);
    // Waits up to two seconds for another connection's lock before giving up. It is set before the
    // integrity check, the first step that reads the file.
    sqlite3_busy_timeout(db, 2000);

    // From here each step runs only if the earlier ones found no problem, so the first failure is
    // the one reported and a foreign database is refused before the schema is written.
    std::optional<OpenFailure> problem = CheckIntegrity(db);
    bool empty = false;
    if (!problem)
        problem = CheckSchema(db, empty);
    // Rollback journal with full sync: a commit is on disk before the statement returns.
    if (!problem && (Exec(db, "PRAGMA journal_mode = DELETE") != SQLITE_OK ||
                     Exec(db, "PRAGMA synchronous = FULL") != SQLITE_OK)) {
        problem = OpenFailure{sqlite3_errmsg(db), !IsLockFailure(sqlite3_extended_errcode(db))};
    }
    if (!problem && empty) {
        // BEGIN IMMEDIATE takes the write lock up front, and the transaction makes the table and
        // its version number appear together. If a step fails, closing the connection rolls it
        // back.
        if (Exec(db, "BEGIN IMMEDIATE") != SQLITE_OK || Exec(db, kCreateSchema) != SQLITE_OK ||
            Exec(db, "COMMIT") != SQLITE_OK) {
            problem = OpenFailure{sqlite3_errmsg(db), !IsLockFailure(sqlite3_extended_errcode(db))};
        }
    }
    // SQLite may open a write-protected file read-only instead of failing, so this is asked
    // separately. The file is not at fault: it stays in place with its settings, and Open falls
    // back to memory.
    if (!problem && sqlite3_db_readonly(db, "main") == 1)
        problem = OpenFailure{"the file is read-only", false};
    if (problem) {
        failure = *problem;
        sqlite3_close(db);
        return nullptr;
    }
    return db;
}

// Renames the file and its side files to a free "<path>.corrupt-<N>"; answers the new name or nothing.
std::optional<std::string> MoveAside(const std::string& path) {
    // A number is used only if the name and all its side names are free, so the set stays
    // together. If "settings.db.corrupt-1-wal" exists, the file becomes "settings.db.corrupt-2"
    // even though "settings.db.corrupt-1" is free.
    for (int n = 1; n < 100000; ++n) {
        std::string target = path + ".corrupt-" + std::to_string(n);
        bool free = !PathTaken(target);
        for (const char* side : kSideFiles)
            free = free && !PathTaken(target + side);
        if (!free)
            continue;
        std::error_code ec;
        fs::rename(path, target, ec);
        if (ec) {
            Log::Error("Settings file {0} could not be moved to {1}: {2}", path, target, ec.message());
            return std::nullopt;
        }
        // A journal left under the old name would be taken for the new database's own.
        for (const char* side : kSideFiles) {
            if (PathTaken(path + side))
                fs::rename(path + side, target + side, ec);
        }
        return target;
    }
    Log::Error("Settings file {0} could not be moved aside: no free name", path);
    return std::nullopt;
}

}  // namespace

struct SettingsStoreSqlite::Impl {
    std::string path;
    // Declared before the statements so that it closes after they are finalized.
    std::unique_ptr<sqlite3, CloseDatabase> handle;
    // The same connection that handle owns, kept as a plain pointer for the SQLite calls.
    sqlite3* db;
    bool persistent;
    std::optional<Statement> has, get, set, remove, removeAll;

    // Takes ownership of db_. The handle holds it before the first statement is prepared, so a
    // prepare that throws still closes the database.
    Impl(std::string path_, sqlite3* db_, bool persistent_)
        : path(std::move(path_)), handle(db_), db(db_), persistent(persistent_) {
        has.emplace(db, "SELECT 1 FROM settings WHERE key = ?1");
        get.emplace(db, "SELECT kind, value FROM settings WHERE key = ?1");
        // The key is the primary key, so saving it again replaces the whole row, kind included:
        // SetInt after SetString leaves an integer.
        set.emplace(db, "INSERT OR REPLACE INTO settings(key, kind, value) VALUES(?1, ?2, ?3)");
        remove.emplace(db, "DELETE FROM settings WHERE key = ?1");
        removeAll.emplace(db, "DELETE FROM settings");
    }
    void ReportWriteFailure(const std::string& what) const {
        Log::Error("Settings store {0}: could not {1}: {2}", path, what, sqlite3_errmsg(db));
    }

    // No transaction is open here, so each statement commits by itself as it finishes. The failure
    // is reported before the caller's StatementUse resets the statement, while the error text
    // still belongs to it.
    void Run(StatementUse& use, const std::string& what) const {
        if (sqlite3_step(use) != SQLITE_DONE)
            ReportWriteFailure(what);
    }

    // Binds the key and kind itself; bindValue must fill parameter 3, since an unbound one would
    // be saved as NULL.
    void Write(const std::string& key, Kind kind, const std::function<void(sqlite3_stmt*)>& bindValue) const {
        StatementUse use(*set);
        use.BindText(1, key);
        sqlite3_bind_int(use, 2, static_cast<int>(kind));
        bindValue(use);
        Run(use, "save \"" + key + "\"");
    }

    // Calls read with the statement positioned on the row when the key holds a value of `kind`.
    template <typename T, typename Read>
    T Lookup(const std::string& key, Kind kind, const T& defaultValue, Read read) const {
        StatementUse use(*get);
        use.BindText(1, key);
        int rc = sqlite3_step(use);
        if (rc == SQLITE_ROW) {
            // Kinds are not converted: 5 saved with SetInt and read with GetFloat gives the
            // default, not 5.0.
            if (sqlite3_column_int(use, 0) != static_cast<int>(kind))
                return defaultValue;
            // The result must own its data, because SQLite's pointers into the row end when the
            // statement is reset on return.
            return read(static_cast<sqlite3_stmt*>(use));
        }
        if (rc != SQLITE_DONE)
            Log::Error("Settings store {0}: could not read \"{1}\": {2}", path, key, sqlite3_errmsg(db));
        return defaultValue;
    }
};

std::unique_ptr<SettingsStoreSqlite> SettingsStoreSqlite::Open(const std::string& givenPath) {
    // The path is fixed once, so a later change of working directory cannot redirect it.
    // Normalizing works on the text alone: "a/../b.db" becomes "b.db" without looking at links.
    std::error_code absoluteFailure;
    const std::string path = fs::absolute(givenPath, absoluteFailure).lexically_normal().string();
    if (absoluteFailure)
        throw DataError("Settings file " + givenPath + ": " + absoluteFailure.message());
    sqlite3* db = nullptr;
    bool persistent = false;
    std::error_code ec;
    // An absolute path begins with '/', so SQLite never reads a folder named "file:..." as a URI.
    fs::path parent = fs::path(path).parent_path();
    if (!parent.empty())
        fs::create_directories(parent, ec);
    if (ec) {
        Log::Error("Settings folder {0} could not be created: {1}", parent.string(), ec.message());
    } else {
        OpenFailure failure;
        db = TryOpen(path, failure);
        // Only a file that exists and is itself at fault is moved. A locked or read-only one stays
        // where it is, and this run uses memory.
        if (!db && failure.fileAtFault && PathTaken(path)) {
            if (std::optional<std::string> moved = MoveAside(path)) {
                Log::Error(
                    "Settings file {0} could not be used ({1}); moved it to {2} and starting with "
                    "default settings",
                    path, failure.reason, *moved);
                // The old name is free now, so this creates a new, empty store. It may overwrite
                // failure, which is why the first reason is logged before it.
                db = TryOpen(path, failure);
            }
        }
        if (!db)
            Log::Error("Settings file {0} could not be opened: {1}", path, failure.reason);
        persistent = db != nullptr;
    }
    if (!db) {
        Log::Error("Settings are kept in memory for this run and will not be saved");
        OpenFailure failure;
        // Goes through the same steps as a file, so the in-memory database gets the same table.
        db = TryOpen(":memory:", failure);
        if (!db)
            throw DataError("Settings store: cannot open an in-memory database: " + failure.reason);
    }
    return std::unique_ptr<SettingsStoreSqlite>(
        new SettingsStoreSqlite(std::make_unique<Impl>(path, db, persistent)));
}

SettingsStoreSqlite::SettingsStoreSqlite(std::unique_ptr<Impl> impl) : _impl(std::move(impl)) {}
// Defined here because unique_ptr needs the complete Impl to delete it, and the header only
// declares it.
SettingsStoreSqlite::~SettingsStoreSqlite() = default;

const std::string& SettingsStoreSqlite::Path() const {
    return _impl->path;
}
bool SettingsStoreSqlite::Persistent() const {
    return _impl->persistent;
}

// Ignores the kind, so it can answer true for a key whose GetInt still returns the default. A
// failed read counts as absent.
bool SettingsStoreSqlite::HasKey(const std::string& key) const {
    StatementUse use(*_impl->has);
    use.BindText(1, key);
    return sqlite3_step(use) == SQLITE_ROW;
}

std::string SettingsStoreSqlite::GetString(const std::string& key, const std::string& defaultValue) const {
    return _impl->Lookup(key, Kind::String, defaultValue, [](sqlite3_stmt* row) {
        // Reading bytes with their length keeps zeros inside the text. The pointer may be null for
        // an empty value, hence the "" with length 0.
        const char* text = static_cast<const char*>(sqlite3_column_blob(row, 1));
        return std::string(text ? text : "", static_cast<std::size_t>(sqlite3_column_bytes(row, 1)));
    });
}

int SettingsStoreSqlite::GetInt(const std::string& key, int defaultValue) const {
    return _impl->Lookup(key, Kind::Int, defaultValue,
                         [](sqlite3_stmt* row) { return sqlite3_column_int(row, 1); });
}

float SettingsStoreSqlite::GetFloat(const std::string& key, float defaultValue) const {
    return _impl->Lookup(key, Kind::Float, defaultValue, [&](sqlite3_stmt* row) {
        // SQLite keeps NaN as NULL; a file written by an older build or by hand may hold either, or
        // a double beyond float range. None of them is a usable setting.
        double value = sqlite3_column_type(row, 1) == SQLITE_NULL ? std::numeric_limits<double>::quiet_NaN()
                                                                  : sqlite3_column_double(row, 1);
        // The range is checked before the cast because converting a double outside float's range
        // is undefined: 1e39 is above the limit of about 3.4e38, so it gives the default.
        if (!std::isfinite(value) || std::fabs(value) > std::numeric_limits<float>::max()) {
            Log::Error("Settings store {0}: \"{1}\" holds {2}, not a finite number; using the default",
                       _impl->path, key, value);
            return defaultValue;
        }
        return static_cast<float>(value);
    });
}

void SettingsStoreSqlite::SetString(const std::string& key, const std::string& value) {
    _impl->Write(key, Kind::String, [&value](sqlite3_stmt* stmt) {
        sqlite3_bind_text(stmt, 3, value.data(), static_cast<int>(value.size()), SQLITE_TRANSIENT);
    });
}

void SettingsStoreSqlite::SetInt(const std::string& key, int value) {
    _impl->Write(key, Kind::Int, [value](sqlite3_stmt* stmt) { sqlite3_bind_int(stmt, 3, value); });
}

void SettingsStoreSqlite::SetFloat(const std::string& key, float value) {
    // Refused before anything is written, so the value saved earlier under this key stays.
    if (!std::isfinite(value)) {
        Log::Error("Settings store {0}: refused to save {1} under \"{2}\", not a finite number", _impl->path,
                   value, key);
        return;
    }
    // A float widens to double exactly, so GetFloat returns the very same number.
    _impl->Write(key, Kind::Float, [value](sqlite3_stmt* stmt) { sqlite3_bind_double(stmt, 3, value); });
}

void SettingsStoreSqlite::DeleteKey(const std::string& key) {
    // Deleting a key that is not there also finishes normally and logs nothing.
    StatementUse use(*_impl->remove);
    use.BindText(1, key);
    _impl->Run(use, "delete \"" + key + "\"");
}

void SettingsStoreSqlite::DeleteAll() {
    // One statement is one transaction, so either all rows go or none; the table itself stays.
    StatementUse use(*_impl->removeAll);
    _impl->Run(use, "delete all settings");
}

std::string DefaultDataDir() {
    // Relative XDG paths are invalid and must be ignored.
    const char* xdg = std::getenv("XDG_DATA_HOME");
    // An unset, empty or relative value such as "data" falls through to HOME.
    if (xdg && *xdg && fs::path(xdg).is_absolute())
        return (fs::path(xdg) / "voxelgard").string();
    const char* home = std::getenv("HOME");
    if (home && *home)
        return (fs::path(home) / ".local" / "share" / "voxelgard").string();
    // With neither variable usable, the folder depends on where the program was started.
    return (fs::current_path() / ".voxelgard").string();
}

std::string SettingsPathIn(const std::string& dataDir) {
    return (fs::path(dataDir) / "settings.db").string();
}

}  // namespace vg
