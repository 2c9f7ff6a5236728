// The settings file read back: hostile values stored under a key (any SQLite type, any kind tag)
// and damaged files. Typed reads answer a value or the caller's default; a file that cannot be
// used is moved aside, never lost.
#include <sqlite3.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <filesystem>

#include "backends/sqlite/SettingsStoreSqlite.h"
#include "engine/core/Errors.h"
#include "fuzz/FuzzSupport.h"

using namespace vg;

namespace {

// Writes one row the way a damaged or hand-edited file might hold it.
void StoreRaw(const std::string& path, int kind, int type, const std::string& key, const std::string& value) {
    sqlite3* db = nullptr;
    if (sqlite3_open(path.c_str(), &db) != SQLITE_OK) {
        sqlite3_close(db);
        return;
    }
    sqlite3_stmt* stmt = nullptr;
    if (sqlite3_prepare_v2(db, "INSERT OR REPLACE INTO settings(key, kind, value) VALUES(?1, ?2, ?3)", -1,
                           &stmt, nullptr) == SQLITE_OK) {
        sqlite3_bind_text(stmt, 1, key.data(), static_cast<int>(key.size()), SQLITE_TRANSIENT);
        sqlite3_bind_int(stmt, 2, kind);
        switch (type % 5) {
            case 0:
                sqlite3_bind_text(stmt, 3, value.data(), static_cast<int>(value.size()), SQLITE_TRANSIENT);
                break;
            case 1:
                sqlite3_bind_blob(stmt, 3, value.data(), static_cast<int>(value.size()), SQLITE_TRANSIENT);
                break;
            case 2: {
                double d = 0;
                std::memcpy(&d, value.data(), std::min(value.size(), sizeof d));
                sqlite3_bind_double(stmt, 3, d);
                break;
            }
            case 3: {
                sqlite3_int64 i = 0;
                std::memcpy(&i, value.data(), std::min(value.size(), sizeof i));
                sqlite3_bind_int64(stmt, 3, i);
                break;
            }
            default:
                sqlite3_bind_null(stmt, 3);
                break;
        }
        sqlite3_step(stmt);
    }
    sqlite3_finalize(stmt);
    sqlite3_close(db);
}

void ReadEveryWay(const ISettingsStore& store, const std::string& key) {
    (void)store.HasKey(key);
    (void)store.GetInt(key, 7);
    (void)store.GetString(key, "default");
    float f = store.GetFloat(key, 0.5f);
    if (!std::isfinite(f))
        __builtin_trap();  // a float setting is always usable
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const fuzz::ScratchFile file("settings.db");
    fuzz::SilenceLog();
    std::error_code ignored;
    std::filesystem::remove_all(file.Dir(), ignored);
    std::filesystem::create_directories(file.Dir());
    const std::string path = file.Path().string();
    const std::string text = fuzz::AsText(data, size);
    if (size > 0 && data[0] == 'F') {
        // A whole damaged file.
        file.Write(text.substr(1));
        std::unique_ptr<SettingsStoreSqlite> store = SettingsStoreSqlite::Open(path);
        ReadEveryWay(*store, "SensitivitySaveKey");
        store->SetInt("after", 1);
        if (store->GetInt("after", 0) != 1)
            __builtin_trap();  // a store that opened takes new values
        return 0;
    }
    // A good file with one hostile row: [kind][type][key length][key][value].
    if (size < 3)
        return 0;
    const int kind = data[0] % 4;  // 3 is outside the schema's check and must be refused by SQLite
    const int type = data[1];
    const size_t keyLength = std::min<size_t>(data[2], size - 3);
    const std::string key = text.substr(3, keyLength);
    const std::string value = text.substr(3 + keyLength);
    { std::unique_ptr<SettingsStoreSqlite> created = SettingsStoreSqlite::Open(path); }
    StoreRaw(path, kind, type, key, value);
    std::unique_ptr<SettingsStoreSqlite> store = SettingsStoreSqlite::Open(path);
    ReadEveryWay(*store, key);
    return 0;
}
