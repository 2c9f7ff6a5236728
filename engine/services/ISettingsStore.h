// A key-value store of int, float and string values under string keys, kept between runs.
// Each key holds one value of one type; reading it as another type answers the caller's default.
// Implementations: SettingsStoreSqlite (backends/sqlite, a file in the data folder) and
// SettingsStoreMemory (engine/services, for tests and benchmarks). The app's Backends opens the
// SQLite one; the game session hands the chosen store to SaveFacade.
#pragma once

#include <string>

namespace vg {

class ISettingsStore {
public:
    virtual ~ISettingsStore() = default;

    virtual bool HasKey(const std::string& key) const = 0;
    virtual std::string GetString(const std::string& key, const std::string& defaultValue) const = 0;
    virtual int GetInt(const std::string& key, int defaultValue) const = 0;
    virtual float GetFloat(const std::string& key, float defaultValue) const = 0;

    // Setters and deletes are durable when they return.
    virtual void SetString(const std::string& key, const std::string& value) = 0;
    virtual void SetInt(const std::string& key, int value) = 0;
    virtual void SetFloat(const std::string& key, float value) = 0;
    virtual void DeleteKey(const std::string& key) = 0;
    virtual void DeleteAll() = 0;
};

}  // namespace vg
