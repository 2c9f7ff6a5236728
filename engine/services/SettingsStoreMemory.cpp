/*
 * Keeps settings in a map from key to a variant of the three types. A setter replaces whatever the
 * key held, type included, and the getters share Read, which falls back to the caller's default.
 */
#include "engine/services/SettingsStoreMemory.h"

#include <cmath>

#include "engine/core/Log.h"

namespace vg {

namespace {
template <typename T, typename Map>
T Read(const Map& values, const std::string& key, const T& defaultValue) {
    auto it = values.find(key);
    if (it == values.end())
        return defaultValue;
    // The type must match exactly, with no conversion: after SetInt stores 3, GetFloat with
    // default 0.5 answers 0.5.
    const T* value = std::get_if<T>(&it->second);
    return value ? *value : defaultValue;
}
}  // namespace

// True whatever the type, so a getter of another type may still answer its default.
bool SettingsStoreMemory::HasKey(const std::string& key) const {
    return _values.contains(key);
}

std::string SettingsStoreMemory::GetString(const std::string& key, const std::string& defaultValue) const {
    return Read(_values, key, defaultValue);
}
int SettingsStoreMemory::GetInt(const std::string& key, int defaultValue) const {
    return Read(_values, key, defaultValue);
}
float SettingsStoreMemory::GetFloat(const std::string& key, float defaultValue) const {
    return Read(_values, key, defaultValue);
}

void SettingsStoreMemory::SetString(const std::string& key, const std::string& value) {
    _values[key] = value;
}
void SettingsStoreMemory::SetInt(const std::string& key, int value) {
    _values[key] = value;
}
void SettingsStoreMemory::SetFloat(const std::string& key, float value) {
    // As the file store: a non-finite setting would be read back on every later start.
    if (!std::isfinite(value)) {
        Log::Error("Settings: refused to save {0} under \"{1}\", not a finite number", value, key);
        // Whatever the key held before stays in place.
        return;
    }
    _values[key] = value;
}
void SettingsStoreMemory::DeleteKey(const std::string& key) {
    _values.erase(key);
}
void SettingsStoreMemory::DeleteAll() {
    _values.clear();
}

}  // namespace vg
