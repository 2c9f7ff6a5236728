// Settings store that lives in memory only: for tests and runs that must leave no trace.
#pragma once

#include <map>
#include <string>
#include <variant>

#include "engine/services/ISettingsStore.h"

namespace vg {

class SettingsStoreMemory : public ISettingsStore {
public:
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
    std::map<std::string, std::variant<int, float, std::string>, std::less<>> _values;
};

}  // namespace vg
