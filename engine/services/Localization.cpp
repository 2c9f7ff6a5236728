/*
 * Loads phrase tables on demand, caches them by language name and translates from the current one.
 * SetLanguage asks LoadTable, which looks in the cache, then finds and parses the file; only then
 * does the language switch and the subscribers hear of it. Translate reads through _table, a
 * pointer into the _tables map, which stays valid because a std::map does not move its elements
 * when others are added. Nothing is locked, so calls must not overlap across threads.
 */
#include "engine/services/Localization.h"

#include <algorithm>
#include <filesystem>

#include "engine/core/Errors.h"
#include "engine/services/Assets.h"
#include "engine/services/JsonFile.h"

namespace vg {

namespace {
constexpr std::string_view kPrefix = "Language/";

// The file name part of a language name; empty when the name cannot name a table (it may come from
// saved data, so it must not reach outside the tables folder).
std::string TableName(const std::string& name) {
    // "Language/English" gives "English"; a bare "English" gives nothing, and so does
    // "Language/../x", because of its slash.
    if (!name.starts_with(kPrefix))
        return "";
    std::string rest = name.substr(kPrefix.size());
    if (rest.empty() || rest == "." || rest == ".." ||
        rest.find_first_of(std::string("/\\\0", 3)) != std::string::npos)
        return "";
    return rest;
}
}  // namespace

Localization::Localization() : Localization(AssetPath("localization")) {}
Localization::Localization(std::string tablesDir) : _tablesDir(std::move(tablesDir)) {}

std::string Localization::TablePath(const std::string& name) const {
    std::string table = TableName(name);
    if (table.empty())
        return "";
    std::filesystem::path path = std::filesystem::path(_tablesDir) / (table + ".json");
    std::error_code ec;
    return std::filesystem::is_regular_file(path, ec) ? path.string() : "";
}

bool Localization::HasLanguage(const std::string& name) const {
    // A table already loaded counts even if its file has since gone.
    return _tables.contains(name) || !TablePath(name).empty();
}

const Localization::Table& Localization::LoadTable(const std::string& name) {
    if (auto it = _tables.find(name); it != _tables.end())
        return it->second;
    std::string path = TablePath(name);
    if (path.empty())
        throw ArgumentException("Unknown language: " + name);
    nlohmann::json json = LoadJsonFile(path);
    if (!json.is_object())
        throw DataError("Localization table " + path + " must be an object of phrase names to texts");
    // Filled apart and cached only once every entry has passed, so a failed load leaves no partial
    // table and the next call reads the file again.
    Table table;
    for (const auto& [phrase, text] : json.items()) {
        if (!text.is_string())
            throw DataError("Localization table " + path + ": the text of \"" + phrase +
                            "\" is not a string");
        table.emplace(phrase, text.get<std::string>());
    }
    return _tables.emplace(name, std::move(table)).first->second;
}

void Localization::SetLanguage(const std::string& name) {
    // Both members change before the callbacks run, so a callback that calls Translate gets the
    // new language.
    _table = &LoadTable(name);
    _current = name;
    // A callback may subscribe or unsubscribe others; only those still subscribed are called.
    std::vector<SubscriptionId> ids;
    // A subscriber added by a callback is not in this list and waits for the next change.
    for (const auto& [id, callback] : _subscribers)
        ids.push_back(id);
    for (SubscriptionId id : ids) {
        auto it = std::find_if(_subscribers.begin(), _subscribers.end(),
                               [id](const auto& s) { return s.first == id; });
        if (it == _subscribers.end())
            continue;
        // Copied because a callback may unsubscribe itself, which would destroy the stored
        // function while it runs.
        std::function<void()> callback = it->second;
        callback();
    }
}

std::string Localization::Translate(const std::string& phrase) const {
    if (_table) {
        if (auto it = _table->find(phrase); it != _table->end())
            return it->second;
    }
    return phrase;
}

Localization::SubscriptionId Localization::Subscribe(std::function<void()> onLanguageChanged) {
    if (!onLanguageChanged)
        throw NullReferenceException("onLanguageChanged");
    // Ids are not reused after Unsubscribe, so an old id cannot remove a later subscriber.
    SubscriptionId id = _nextId++;
    _subscribers.emplace_back(id, std::move(onLanguageChanged));
    return id;
}

void Localization::Unsubscribe(SubscriptionId id) {
    std::erase_if(_subscribers, [id](const auto& s) { return s.first == id; });
}

Subscription Localization::Scoped(std::function<void()> onLanguageChanged) {
    SubscriptionId id = Subscribe(std::move(onLanguageChanged));
    return Subscription(_alive, [this, id] { Unsubscribe(id); });
}

}  // namespace vg
