/*
 * Loads two lists of names from JSON, refusing the whole file at the first bad entry, and hands
 * them out by language. Nicknames returns a copy, which the caller passes to Draw again and again;
 * Draw shrinks that copy and leaves the stored lists whole.
 */
#include "game/bots/BotNicknamesList.h"

#include <algorithm>
#include <nlohmann/json.hpp>
#include <set>

#include "engine/core/Errors.h"
#include "engine/core/Random.h"
#include "engine/services/Assets.h"
#include "engine/services/JsonFile.h"

namespace vg {

namespace {

// Duplicates are tracked per call, so a name may stand in both lists. An empty array is accepted
// and gives an empty list.
std::vector<std::string> ReadList(const nlohmann::json& json, const char* key, const std::string& path) {
    std::string where = "Bot nicknames " + path + ", list \"" + key + "\"";
    // The order matters: reading a missing key from a const json object with [] is undefined
    // behaviour.
    if (!json.contains(key) || !json[key].is_array())
        throw DataError(where + ": missing or not a list of names");
    std::vector<std::string> names;
    std::set<std::string> seen;
    for (size_t i = 0; i < json[key].size(); ++i) {
        const auto& entry = json[key][i];
        std::string at = where + ", entry " + std::to_string(i) + ": ";
        // The type test comes first because get<std::string>() throws the library's own error on
        // other types, without the entry's position.
        if (!entry.is_string() || entry.get<std::string>().empty())
            throw DataError(at + "a name must be a non-empty string");
        std::string name = entry.get<std::string>();
        // Counts UTF-8 bytes, not letters: a Cyrillic letter takes two, so 16 of them fill the
        // limit of 32.
        if (name.size() > BotNicknamesList::MaxNicknameLength)
            throw DataError(at + "'" + name + "' is longer than " +
                            std::to_string(BotNicknamesList::MaxNicknameLength) + " bytes");
        if (!seen.insert(name).second)
            throw DataError(at + "'" + name + "' is listed twice");
        names.push_back(std::move(name));
    }
    return names;
}

}  // namespace

BotNicknamesList::BotNicknamesList(std::vector<std::string> russianNicknames,
                                   std::vector<std::string> englishNicknames)
    : _russianNicknames(std::move(russianNicknames)), _englishNicknames(std::move(englishNicknames)) {}

std::unique_ptr<BotNicknamesList> BotNicknamesList::LoadFile(const std::string& path) {
    nlohmann::json json = LoadJsonFile(path);
    // Only an object can be indexed by key, so an array or plain value is refused before ReadList
    // runs.
    if (!json.is_object())
        throw DataError("Bot nicknames " + path +
                        ": expected an object with \"russian\" and \"english\" lists");
    return std::make_unique<BotNicknamesList>(ReadList(json, "russian", path),
                                              ReadList(json, "english", path));
}

std::string BotNicknamesList::DefaultPath() {
    return AssetPath("bots/nicknames.json");
}

std::vector<std::string> BotNicknamesList::Nicknames(Language language) {
    _localization = {{Language::RU, _russianNicknames}, {Language::EN, _englishNicknames}};
    auto it = _localization.find(language);
    return it == _localization.end() ? std::vector<std::string>{} : it->second;
}

std::string BotNicknamesList::Draw(std::vector<std::string>& names, Random& random) {
    // Must precede the draw: an empty list would ask for the range 0 to -1.
    if (names.empty())
        return "";
    int index = random.Range(0, static_cast<int>(names.size()) - 1);
    // Copied, not referenced, because the erase below would invalidate a reference into the list.
    std::string name = names[static_cast<size_t>(index)];
    names.erase(std::find(names.begin(), names.end(), name));
    return name;
}

}  // namespace vg
