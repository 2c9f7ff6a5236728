/*
 * Turns the catalogue's JSON into heap-owned item assets and fails on kinds and fields it does not
 * know. LoadFile and LoadText parse their input and hand over to LoadJson, which reads the entries
 * in file order, each through its own EntryReader, and then builds the two pointer lists over the
 * finished assets. ReadEntry picks the concrete type from the kind, ReadCommon fills what the
 * kinds share and ReadBlock adds the block fields. The reader records which fields were read, so
 * the check for unknown ones has to come last. Failures throw, and the unique_ptr then frees the
 * half-built catalogue.
 */
#include "game/items/ItemsLoader.h"

#include <limits>
#include <map>
#include <nlohmann/json.hpp>
#include <set>

#include "engine/core/Errors.h"
#include "engine/scene/Scene.h"
#include "engine/services/Assets.h"
#include "engine/services/JsonFile.h"
#include "game/items/HeldModel.h"
#include "game/items/ItemKinds.h"
#include "game/items/inventory/InventorySlot.h"

namespace vg {

namespace {

using nlohmann::json;

// Delays and the like: far beyond any use, well inside float range.
constexpr double MaxFloatField = 1e6;

// One entry of the file being read; every failure names the file and the entry.
class EntryReader {
public:
    // Keeps references to the entry and the source name, so both must outlive the reader; LoadJson
    // makes a new one for each pass of its loop.
    EntryReader(const json& entry, const std::string& source, size_t index)
        : _entry(entry), _source(source), _index(index) {}

    // Before SetId the message has only the zero-based position, as in "entry 3"; after it, "entry
    // 3 ('stone')". It never returns, so the code after a failed check can rely on the value.
    [[noreturn]] void Fail(const std::string& what) const {
        std::string name = "entry " + std::to_string(_index);
        if (!_id.empty())
            name += " ('" + _id + "')";
        throw DataError(_source + ": " + name + ": " + what);
    }

    void SetId(const std::string& id) { _id = id; }
    bool Has(const std::string& key) const { return _entry.contains(key); }

    std::string String(const std::string& key) {
        const json& v = Field(key);
        if (!v.is_string())
            Fail("field '" + key + "' must be a string");
        return v.get<std::string>();
    }
    // The fallback covers only an absent key; a field that is present with null or a number still
    // fails in the overload above.
    std::string String(const std::string& key, const std::string& fallback) {
        return Has(key) ? String(key) : fallback;
    }

    // Reading into long long first lets a value such as 3000000000 reach the range check instead
    // of being narrowed before it. A number written as 5.0 is stored as floating point and is
    // refused.
    int Int(const std::string& key) {
        const json& v = Field(key);
        if (!v.is_number_integer())
            Fail("field '" + key + "' must be a whole number");
        auto value = v.get<long long>();
        if (value < std::numeric_limits<int>::min() || value > std::numeric_limits<int>::max())
            Fail("field '" + key + "' is out of range");
        return static_cast<int>(value);
    }

    float Float(const std::string& key) {
        const json& v = Field(key);
        if (!v.is_number())
            Fail("field '" + key + "' must be a number");
        std::optional<float> value = JsonFloat(v, MaxFloatField);
        if (!value)
            Fail("field '" + key + "' is out of range (" + v.dump() + ")");
        return *value;
    }

    bool Bool(const std::string& key, bool fallback) {
        if (!Has(key))
            return fallback;
        const json& v = Field(key);
        if (!v.is_boolean())
            Fail("field '" + key + "' must be true or false");
        return v.get<bool>();
    }

    // A present field needs exactly three nonzero whole numbers: [2, 1, -1] passes, while [2, 0,
    // 1] fails on its second number.
    Vector3Int Cells(const std::string& key, Vector3Int fallback) {
        if (!Has(key))
            return fallback;
        const json& v = Field(key);
        if (!v.is_array() || v.size() != 3)
            Fail("field '" + key + "' must be three whole numbers");
        Vector3Int out;
        for (int a = 0; a < 3; ++a) {
            const json& c = v[static_cast<size_t>(a)];
            if (!c.is_number_integer())
                Fail("field '" + key + "' must be three whole numbers");
            auto value = c.get<long long>();
            if (value == 0 || value < -16 || value > 16)
                Fail("field '" + key + "' needs sizes from 1 to 16 (or -1 to -16)");
            out[a] = static_cast<int>(value);
        }
        return out;
    }

    // An absent key gives null, which is what makes 'interactableObject' and 'botTemplate'
    // optional. A name that is given must resolve, so without a find function every named template
    // fails.
    TemplatePtr Template(const std::string& key, const ItemsLoader::TemplateLookup& templates) {
        if (!Has(key))
            return nullptr;
        std::string name = String(key);
        TemplatePtr found = templates.find ? templates.find(name) : nullptr;
        if (!found)
            Fail("unknown template '" + name + "' in field '" + key + "'");
        return found;
    }

    // Typos in optional fields would otherwise pass unnoticed.
    void RejectUnknownFields() const {
        for (auto it = _entry.begin(); it != _entry.end(); ++it)
            if (!_used.count(it.key()))
                Fail("unknown field '" + it.key() + "'");
    }

private:
    // The typed readers fetch their value here, which marks the key as used. Has does not mark it,
    // so testing for a field without reading it leaves it to be rejected later.
    const json& Field(const std::string& key) {
        auto it = _entry.find(key);
        if (it == _entry.end())
            Fail("missing field '" + key + "'");
        _used.insert(key);
        return *it;
    }

    const json& _entry;
    const std::string& _source;
    size_t _index;
    std::string _id;
    std::set<std::string> _used;
};

// The item's id must be set before this call, because the defaults are built from it: a block
// 'stone' gets the icon 'icon/stone' and the material 'block/stone', while an item of another kind
// gets 'item/stone'.
void ReadCommon(EntryReader& r, Item& item, bool block, const ItemsLoader::TemplateLookup& templates) {
    const std::string& id = item.Id();
    item.SetTranslationId(r.String("translationId"));
    int maxStack = r.Int("maxStack");
    if (maxStack < 1 || maxStack > InventorySlot::MaxStackLimit)
        r.Fail("field 'maxStack' must be from 1 to " + std::to_string(InventorySlot::MaxStackLimit));
    item.SetMaxStack(maxStack);
    item.SetIcon(r.String("icon", "icon/" + id));
    item.SetMesh(r.String("mesh", "cube"));
    item.SetMaterial(r.String("material", (block ? "block/" : "item/") + id));
    // Comes after the mesh and material are set, since the generated held model is built from
    // them.
    item.SetHandTemplate(r.Has("handTemplate")
                             ? r.Template("handTemplate", templates)
                             : MakeHeldModelTemplate(id, item.Mesh(), item.Material(), block));
    item.SetCanDrop(r.Bool("canDrop", true));
}

// Serves both block kinds. The recipe receives the item's own address, which stays valid because
// later moves pass on the unique_ptr and leave the object where it is.
void ReadBlock(EntryReader& r, BlockItem& item, const ItemsLoader::TemplateLookup& templates) {
    int health = r.Int("health");
    if (health < 1)
        r.Fail("field 'health' must be at least 1");
    item.SetHealth(health);
    item.SetTransparent(r.Bool("transparent", false));
    if (r.Has("blockTemplate")) {
        if (r.Has("size"))
            r.Fail("give either 'blockTemplate' or 'size', not both");
        // The name is resolved even when there is no recipe, so a misspelt template still fails
        // the load. With a recipe, the size passed along is one cell in each direction.
        TemplatePtr named = r.Template("blockTemplate", templates);
        if (templates.block)
            item.SetBlockTemplate(templates.block(named->Name(), &item, Vector3Int::One(), named));
    } else {
        Vector3Int size = r.Cells("size", Vector3Int::One());
        if (templates.block)
            item.SetBlockTemplate(templates.block("block/" + item.Id(), &item, size, nullptr));
    }
}

// Kind and id are read first, so that later failures can name the id. Each branch sets the id
// before ReadCommon, and the block, pick and spawn branches keep a pointer of the concrete type
// until their extra setters have run.
std::unique_ptr<Item> ReadEntry(EntryReader& r, const ItemsLoader::TemplateLookup& templates) {
    std::string kind = r.String("kind");
    std::string id = r.String("id");
    r.SetId(id);

    std::unique_ptr<Item> item;
    if (kind == "block") {
        auto block = std::make_unique<BlockItem>();
        block->SetId(id);
        ReadCommon(r, *block, true, templates);
        ReadBlock(r, *block, templates);
        item = std::move(block);
    } else if (kind == "interactableBlock") {
        auto block = std::make_unique<InteractableBlockItem>();
        block->SetId(id);
        ReadCommon(r, *block, true, templates);
        ReadBlock(r, *block, templates);
        block->SetTriggerCollider(r.Bool("triggerCollider", false));
        block->SetInteractableObject(r.Template("interactableObject", templates));
        item = std::move(block);
    } else if (kind == "pick") {
        auto pick = std::make_unique<PickItem>();
        pick->SetId(id);
        ReadCommon(r, *pick, false, templates);
        float delay = r.Float("digDelay");
        // Written as a negated comparison so that a NaN would be refused too, as it compares false
        // with everything.
        if (!(delay >= 0.0f))
            r.Fail("field 'digDelay' must not be negative");
        pick->SetDigDelay(delay);
        int damage = r.Int("damage");
        if (damage < 0)
            r.Fail("field 'damage' must not be negative");
        pick->SetDamage(damage);
        item = std::move(pick);
    } else if (kind == "botSpawn") {
        auto spawn = std::make_unique<BotSpawnItem>();
        spawn->SetId(id);
        ReadCommon(r, *spawn, false, templates);
        spawn->SetBotTemplate(r.Template("botTemplate", templates));
        item = std::move(spawn);
    } else if (kind == "metal" || kind == "bullet" || kind == "rangedWeapon" || kind == "sword") {
        // These four kinds add no fields of their own, so a 'damage' on a sword is rejected as
        // unknown.
        if (kind == "metal")
            item = std::make_unique<MetalItem>();
        if (kind == "bullet")
            item = std::make_unique<BulletItem>();
        if (kind == "rangedWeapon")
            item = std::make_unique<RangedWeaponItem>();
        if (kind == "sword")
            item = std::make_unique<SwordItem>();
        item->SetId(id);
        ReadCommon(r, *item, false, templates);
    } else {
        // Fail throws, so item is set whenever the lines below are reached.
        r.Fail("unknown kind '" + kind + "'");
    }
    // Must follow all the reads of the entry: a field that belongs to another kind, such as
    // 'health' on a pick, is still unmarked here and fails.
    r.RejectUnknownFields();
    return item;
}

}  // namespace

// A linear scan over the assets, null when nothing matches. LoadJson relies on it because the
// list's own id lookup has not been filled at that point.
const Item* ItemCatalogue::FindAsset(const std::string& id) const {
    for (const auto& asset : assets)
        if (asset->Id() == id)
            return asset.get();
    return nullptr;
}

std::string ItemsLoader::DefaultPath() {
    return AssetPath("items.json");
}

std::unique_ptr<ItemCatalogue> ItemsLoader::LoadFile(const std::string& path,
                                                     const TemplateLookup& templates) {
    return LoadJson(LoadJsonFile(path), path, templates);
}

std::unique_ptr<ItemCatalogue> ItemsLoader::LoadText(const std::string& text, const std::string& sourceName,
                                                     const TemplateLookup& templates) {
    return LoadJson(ParseJson(text, sourceName), sourceName, templates);
}

std::unique_ptr<ItemCatalogue> ItemsLoader::LoadJson(const nlohmann::json& root,
                                                     const std::string& sourceName,
                                                     const TemplateLookup& templates) {
    // The order of the tests matters: indexing a const json with a missing key is undefined, so
    // contains has to succeed before root["items"] is touched.
    if (!root.is_object() || !root.contains("items") || !root["items"].is_array())
        throw DataError(sourceName + ": expected an object with an 'items' array");
    for (auto it = root.begin(); it != root.end(); ++it)
        if (it.key() != "items" && it.key() != "blocksWithoutDrawing")
            throw DataError(sourceName + ": unknown field '" + it.key() + "'");

    auto catalogue = std::make_unique<ItemCatalogue>();
    catalogue->source = sourceName;
    const json& entries = root["items"];
    std::map<std::string, size_t> firstEntryOfId;
    for (size_t i = 0; i < entries.size(); ++i) {
        // Created before the object test so that Fail can report the position of an entry that is
        // not an object.
        EntryReader reader(entries[i], sourceName, i);
        if (!entries[i].is_object())
            reader.Fail("must be an object");
        catalogue->assets.push_back(ReadEntry(reader, templates));
        // emplace leaves an existing key alone, so first->second is the earlier position. If
        // entries 2 and 5 share an id, the failure is reported for entry 5 and names entry 2.
        auto [first, fresh] = firstEntryOfId.emplace(catalogue->assets.back()->Id(), i);
        if (!fresh)
            reader.Fail("the id is already used by entry " + std::to_string(first->second));
    }
    // Plain pointers into the assets, taken in file order. They stay valid as long as the
    // catalogue keeps its assets, and the list is handed over without its lookup; Initialize is
    // left to the caller.
    std::vector<const Item*> items;
    items.reserve(catalogue->assets.size());
    for (const auto& asset : catalogue->assets)
        items.push_back(asset.get());
    catalogue->itemsList = ItemsList(std::move(items));

    if (root.contains("blocksWithoutDrawing")) {
        const json& ids = root["blocksWithoutDrawing"];
        if (!ids.is_array())
            throw DataError(sourceName + ": 'blocksWithoutDrawing' must be a list of block ids");
        for (const json& id : ids) {
            // Runs after all entries are read, so a listed block may stand anywhere in the file. A
            // value that is not a string, an unknown id and an item that is no block all end as a
            // null block and share one error.
            const Item* asset = id.is_string() ? catalogue->FindAsset(id.get<std::string>()) : nullptr;
            const auto* block = dynamic_cast<const IBlock*>(asset);
            if (!block)
                throw DataError(sourceName + ": 'blocksWithoutDrawing' entry " + id.dump() +
                                " is not the id of a block in this file");
            catalogue->blocksWithoutDrawing.push_back(block);
        }
    }
    return catalogue;
}

}  // namespace vg
