// The one way game code reaches saved settings: static calls over the store the app installs at start.
// Every setter and delete is on disk when it returns.
#pragma once

#include <functional>
#include <string>

#include "engine/services/ISettingsStore.h"

namespace vg {

class SaveFacade {
public:
    SaveFacade() = delete;

    // Borrowed: the store must outlive its use here; nullptr uninstalls it.
    static void UseStore(ISettingsStore* store);

    // Each throws InvalidOperationException("Need initialize") when no store is installed.
    static bool HasKey(const std::string& key);
    static std::string GetString(const std::string& key, const std::string& defaultValue = "");
    static int GetInt(const std::string& key, int defaultValue = 0);
    static float GetFloat(const std::string& key, float defaultValue = 0.0f);
    static void SetString(const std::string& key, const std::string& value);
    static void SetInt(const std::string& key, int value);
    static void SetFloat(const std::string& key, float value);
    static void DeleteKey(const std::string& key);
    static void DeleteAll();
    // The store needs no loading: calls onLoad at once when given.
    static void Load(const std::function<void()>& onLoad = nullptr);
};

}  // namespace vg
