/*
 * Turns the player's blocks into one string of escaped JSON in the settings store, and turns that
 * string back into placed blocks. Saving collects cells and ids from the blocks communication into
 * two parallel arrays and stores their text form. Loading parses the text, looks each id up in the
 * items list and places the block it finds. Both throw until Initialize has supplied the pointers
 * they use. Parsing checks only the types of the members; whether the arrays are as long as the
 * stored count claims is checked while placing.
 */
#include "game/sandbox/GridUserData.h"

#include <limits>
#include <nlohmann/json.hpp>
#include <set>

#include "engine/core/Errors.h"
#include "engine/core/Log.h"
#include "game/blocks/Block.h"
#include "game/frame/settings/SaveFacade.h"
#include "game/items/ItemExtensions.h"

namespace vg {

namespace {

constexpr const char* Quote = "&quot;";

// One pass from left to right: replacements go to the output and are not scanned again, so `to`
// may itself contain `from`. `from` must not be empty, because the search would then find a match
// at the same place for ever.
std::string ReplaceAll(std::string text, const std::string& from, const std::string& to) {
    std::string out;
    out.reserve(text.size());
    size_t start = 0;
    for (size_t at; (at = text.find(from, start)) != std::string::npos; start = at + from.size()) {
        out.append(text, start, at - start);
        out += to;
    }
    out.append(text, start, std::string::npos);
    return out;
}

// A JSON string; '&' is written as \u0026 so that no id can spell "&quot;" in the stored text,
// which the load would otherwise turn into a quote.
std::string JsonString(const std::string& value) {
    return ReplaceAll(nlohmann::json(value).dump(), "&", "\\u0026");
}

// Building the JSON value does not check the bytes; dump() does, and throws type_error on a
// malformed sequence. That is why the text is dumped here and the result thrown away.
bool IsUtf8(const std::string& text) {
    try {
        (void)nlohmann::json(text).dump();
        return true;
    } catch (const nlohmann::json::type_error&) {
        return false;
    }
}

// Leaves `out` untouched on failure. A number written with a fraction, such as 3.0, is refused
// even when its value is whole.
bool ReadInt(const nlohmann::json& value, int& out) {
    if (!value.is_number_integer())
        return false;
    // The parser keeps non-negative integers as unsigned, so they need their own range test. Read
    // as int64_t, 18446744073709551615 would turn into -1 and pass the check below.
    if (value.is_number_unsigned()) {
        auto v = value.get<uint64_t>();
        if (v > static_cast<uint64_t>(std::numeric_limits<int>::max()))
            return false;
        out = static_cast<int>(v);
        return true;
    }
    auto v = value.get<int64_t>();
    if (v < std::numeric_limits<int>::min() || v > std::numeric_limits<int>::max())
        return false;
    out = static_cast<int>(v);
    return true;
}

// Members left out keep their defaults, as the serializer reads them; members of the wrong type fail.
bool ReadMember(const nlohmann::json& object, const char* name, int& out, std::string& error) {
    auto it = object.find(name);
    if (it == object.end())
        return true;
    if (ReadInt(*it, out))
        return true;
    error = std::string("'") + name + "' is not a 32-bit whole number";
    return false;
}

}  // namespace

void GridUserData::Initialize(BlocksCommunication* blocksCommunication, const ItemsList* itemsList) {
    _blocksCommunication = blocksCommunication;
    _itemsList = itemsList;
}

std::string GridUserData::ToStoredText(const GridDataObject& data) {
    // Written by hand, which fixes the member order as Keys, Values, Entries; the library's
    // default object would sort them by name.
    std::string json = "{\"Keys\":[";
    for (size_t i = 0; i < data.Keys.size(); ++i) {
        const SerializableVector3Int& key = data.Keys[i];
        if (i)
            json += ',';
        json += "{\"X\":" + std::to_string(key.X) + ",\"Y\":" + std::to_string(key.Y) +
                ",\"Z\":" + std::to_string(key.Z) + "}";
    }
    json += "],\"Values\":[";
    for (size_t i = 0; i < data.Values.size(); ++i) {
        if (i)
            json += ',';
        json += JsonString(data.Values[i]);
    }
    json += "],\"Entries\":" + std::to_string(data.Entries) + "}";
    // Escaping comes last, so it covers the quotes around member names and ids alike. An id a"b is
    // first written with \" inside, then with \&quot;, and the load's replacement gives \" back
    // before the JSON is parsed.
    return ReplaceAll(std::move(json), "\"", Quote);
}

bool GridUserData::TryParseStoredText(const std::string& text, GridDataObject& data, std::string& error) {
    // Starts from an empty object, but a failure further on leaves what was read so far in `data`,
    // so callers must use it only after a true result.
    data = {};
    // With exceptions switched off, malformed text comes back as a discarded value instead of a
    // throw.
    nlohmann::json root = nlohmann::json::parse(ReplaceAll(text, Quote, "\""), nullptr, false);
    if (root.is_discarded()) {
        error = "not valid JSON";
        return false;
    }
    if (!root.is_object()) {
        error = "not a JSON object";
        return false;
    }
    if (auto keys = root.find("Keys"); keys != root.end()) {
        if (!keys->is_array()) {
            error = "'Keys' is not an array";
            return false;
        }
        for (const nlohmann::json& key : *keys) {
            if (!key.is_object()) {
                error = "an element of 'Keys' is not an object";
                return false;
            }
            SerializableVector3Int cell;
            if (!ReadMember(key, "X", cell.X, error) || !ReadMember(key, "Y", cell.Y, error) ||
                !ReadMember(key, "Z", cell.Z, error))
                return false;
            data.Keys.push_back(cell);
        }
    }
    if (auto values = root.find("Values"); values != root.end()) {
        if (!values->is_array()) {
            error = "'Values' is not an array";
            return false;
        }
        for (const nlohmann::json& value : *values) {
            if (!value.is_string()) {
                error = "an element of 'Values' is not a string";
                return false;
            }
            data.Values.push_back(value.get<std::string>());
        }
    }
    // Missing arrays stay empty and a missing count stays 0, so an empty object parses well and
    // places nothing.
    return ReadMember(root, "Entries", data.Entries, error);
}

void GridUserData::Save() {
    if (!_blocksCommunication)
        throw InvalidOperationException("Need initialize");
    _available = false;
    // The save button must come back even when the store fails.
    struct Restore {
        bool& available;
        ~Restore() { available = true; }
    } restore{_available};

    GridDataObject data;
    std::set<std::string> refused;
    for (const auto& [cell, id] : _blocksCommunication->SaveGrid()) {
        // JSON holds only UTF-8 text: such an id would stop the whole save. Its blocks alone stay out.
        if (!IsUtf8(id)) {
            // insert() reports true only for the first sight of an id, so an id used by a hundred
            // blocks is logged once. The replace handler lets the broken id be printed without the
            // throw that kept it out of the save.
            if (refused.insert(id).second)
                Log::Error("Block id {0} is not valid UTF-8: its blocks are left out of the saved grid '{1}'",
                           nlohmann::json(id).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace),
                           _saveKey);
            continue;
        }
        data.Keys.emplace_back(cell);
        data.Values.push_back(id);
    }
    // Counted after the refused ids are dropped: ten blocks with two refused give 8, which matches
    // both arrays.
    data.Entries = static_cast<int>(data.Keys.size());
    SaveFacade::SetString(_saveKey, ToStoredText(data));
}

void GridUserData::Load() {
    if (!_blocksCommunication || !_itemsList)
        throw InvalidOperationException("Need initialize");
    if (!SaveFacade::HasKey(_saveKey))
        return;
    std::string text = SaveFacade::GetString(_saveKey, "");
    if (text.empty())
        return;

    GridDataObject data;
    std::string error;
    if (!TryParseStoredText(text, data, error)) {
        Log::Error("Saved grid '{0}' can't be read: {1}", _saveKey, error);
        return;
    }
    // The stored count decides how many entries are read. Zero or a negative count places nothing,
    // and array elements beyond the count are ignored.
    for (int i = 0; i < data.Entries; ++i) {
        auto index = static_cast<size_t>(i);
        // A count of 5 with three cells and three ids places entries 0 to 2, then logs and stops
        // at index 3. The blocks placed before that stay.
        if (index >= data.Keys.size() || index >= data.Values.size()) {
            Log::Error("Saved grid '{0}' claims {1} entries but holds {2} cells and {3} ids", _saveKey,
                       data.Entries, data.Keys.size(), data.Values.size());
            return;
        }
        Vector3Int cell = data.Keys[index].ToVector3Int();
        const std::string& id = data.Values[index];

        const IItem* item = nullptr;
        const IBlock* blockItem = nullptr;
        if (!_itemsList->TryGetItemById(id, item) || !ItemExtensions::TryConvertTo<IBlock>(item, blockItem))
            return;
        TemplatePtr interactableObject;
        bool triggerCollider = false;
        const IInteractableBlock* interactable = nullptr;
        // Only interactable blocks carry these two values; other blocks are placed with an empty
        // template and no trigger.
        if (ItemExtensions::TryConvertTo<IInteractableBlock>(item, interactable)) {
            interactableObject = interactable->InteractableObject();
            triggerCollider = interactable->TriggerCollider();
        }
        const TemplatePtr& blockTemplate = blockItem->BlockTemplate();
        const Block* block = blockTemplate ? blockTemplate->Inspect<Block>() : nullptr;
        if (!block)
            return;
        // A refused entry (cells taken) is skipped.
        _blocksCommunication->TryPlaceAtCell(*block, cell, blockItem->Id(), blockItem->Health(), false,
                                             nullptr, interactableObject, triggerCollider, false);
    }
}

}  // namespace vg
