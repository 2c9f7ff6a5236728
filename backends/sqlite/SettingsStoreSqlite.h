// Settings store kept in an SQLite file: every setter is on disk when it returns.
// An unusable file is moved aside (never overwritten) and the store starts empty.
#pragma once

#include <memory>
#include <string>

#include "engine/services/ISettingsStore.h"

namespace vg {

class SettingsStoreSqlite : public ISettingsStore {
public:
    // Opens or creates the store at `path`, creating parent folders. Does not throw for a bad file: a file
    // that cannot be opened or is corrupt is moved to "<path>.corrupt-<N>"; when nothing can be written at
    // all the values are kept in memory for this run. Each case is logged as an error.
    static std::unique_ptr<SettingsStoreSqlite> Open(const std::string& path);
    ~SettingsStoreSqlite() override;
    SettingsStoreSqlite(const SettingsStoreSqlite&) = delete;
    SettingsStoreSqlite& operator=(const SettingsStoreSqlite&) = delete;

    const std::string& Path() const;
    // False when the store fell back to memory and nothing will survive the run.
    bool Persistent() const;

    bool HasKey(const std::string& key) const override;
    std::string GetString(const std::string& key, const std::string& defaultValue) const override;
    int GetInt(const std::string& key, int defaultValue) const override;
    float GetFloat(const std::string& key, float defaultValue) const override;

    void SetString(const std::string& key, const std::string& value) override;
    void SetInt(const std::string& key, int value) override;
    void SetFloat(const std::string& key, float value) override;
    void DeleteKey(const std::string& key) override;
    void DeleteAll() override;

private:
    struct Impl;
    explicit SettingsStoreSqlite(std::unique_ptr<Impl> impl);
    std::unique_ptr<Impl> _impl;
};

// The user's data folder: $XDG_DATA_HOME/voxelgard, else $HOME/.local/share/voxelgard.
std::string DefaultDataDir();
// The settings file inside a data folder.
std::string SettingsPathIn(const std::string& dataDir);

}  // namespace vg
