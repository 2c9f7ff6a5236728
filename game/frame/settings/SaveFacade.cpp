/*
 * Forwards static calls to one store pointer shared by the whole program. UseStore has to come
 * first: the other calls reach the pointer through Store(), which throws while it is null.
 * Defaults are passed on, so the store decides when they apply.
 */
#include "game/frame/settings/SaveFacade.h"

#include "engine/core/Errors.h"

namespace vg {

namespace {
ISettingsStore* g_store = nullptr;

ISettingsStore& Store() {
    if (!g_store)
        throw InvalidOperationException("Need initialize");
    return *g_store;
}
}  // namespace

void SaveFacade::UseStore(ISettingsStore* store) {
    // Replaces the previous pointer without deleting that store or carrying its values over.
    g_store = store;
}

bool SaveFacade::HasKey(const std::string& key) {
    return Store().HasKey(key);
}
std::string SaveFacade::GetString(const std::string& key, const std::string& defaultValue) {
    return Store().GetString(key, defaultValue);
}
int SaveFacade::GetInt(const std::string& key, int defaultValue) {
    return Store().GetInt(key, defaultValue);
}
float SaveFacade::GetFloat(const std::string& key, float defaultValue) {
    return Store().GetFloat(key, defaultValue);
}
void SaveFacade::SetString(const std::string& key, const std::string& value) {
    Store().SetString(key, value);
}
void SaveFacade::SetInt(const std::string& key, int value) {
    Store().SetInt(key, value);
}
void SaveFacade::SetFloat(const std::string& key, float value) {
    Store().SetFloat(key, value);
}
void SaveFacade::DeleteKey(const std::string& key) {
    Store().DeleteKey(key);
}
void SaveFacade::DeleteAll() {
    Store().DeleteAll();
}

void SaveFacade::Load(const std::function<void()>& onLoad) {
    // Called for its check alone: without a store, Load throws before onLoad can run.
    Store();
    if (onLoad)
        onLoad();
}

}  // namespace vg
