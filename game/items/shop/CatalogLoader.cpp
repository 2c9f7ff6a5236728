/*
 * Turns a shop's JSON into Catalog objects, throwing at the first problem so that a partly read
 * shop is not returned. LoadFile parses the file and passes the result to LoadJson, which checks
 * the top level, then each catalogue, then each of its products. A ProductReader made for each
 * product looks up its fields, checks their type and range, and resolves item ids through the
 * items list. The finished products point at the list's items rather than copying them, so the
 * list must outlive the shop's catalogues.
 */
#include "game/items/shop/CatalogLoader.h"

#include <nlohmann/json.hpp>
#include <set>

#include "engine/core/Errors.h"
#include "engine/services/Assets.h"
#include "engine/services/JsonFile.h"
#include "game/items/ItemsList.h"

namespace vg {

namespace {

using nlohmann::json;

// Catches misspelt optional fields: "singel" would otherwise pass as a missing "single" and the
// product would not be limited to one purchase. Callers check that the value is an object first,
// because key() throws on the elements of an array.
void RejectUnknown(const json& object, const std::set<std::string>& known, const std::string& where,
                   const std::string& source) {
    for (auto it = object.begin(); it != object.end(); ++it)
        if (!known.count(it.key()))
            throw DataError(source + ": " + where + ": unknown field '" + it.key() + "'");
}

// Keeps references to the entry, the source name and the items list, so these must outlive the
// reader; the label in _where is its own copy.
class ProductReader {
public:
    ProductReader(const json& entry, std::string where, const std::string& source, const ItemsList& items)
        : _entry(entry), _where(std::move(where)), _source(source), _items(items) {}

    [[noreturn]] void Fail(const std::string& what) const {
        throw DataError(_source + ": " + _where + ": " + what);
    }

    const IItem& Item(const std::string& key) const {
        const json& v = Field(key);
        if (!v.is_string())
            Fail("field '" + key + "' must be an item id");
        const IItem* item = nullptr;
        if (!_items.TryGetItemById(v.get<std::string>(), item))
            Fail("no item '" + v.get<std::string>() + "' in the item catalogue");
        return *item;
    }

    int Units(const std::string& key) const {
        const json& v = Field(key);
        if (!v.is_number_integer())
            Fail("field '" + key + "' must be a whole number");
        // Checked as a long long before narrowing, so 4294967297 is refused instead of possibly
        // wrapping to 1 as an int.
        auto value = v.get<long long>();
        if (value < 1 || value > CatalogLoader::MaxUnits)
            Fail("field '" + key + "' must be from 1 to " + std::to_string(CatalogLoader::MaxUnits));
        return static_cast<int>(value);
    }

    bool Has(const std::string& key) const { return _entry.contains(key); }

    // A missing field means false, but one that is present must be a real boolean: 1 or "true"
    // fails.
    bool Bool(const std::string& key) const {
        if (!Has(key))
            return false;
        const json& v = Field(key);
        if (!v.is_boolean())
            Fail("field '" + key + "' must be true or false");
        return v.get<bool>();
    }

private:
    const json& Field(const std::string& key) const {
        auto it = _entry.find(key);
        if (it == _entry.end())
            Fail("missing field '" + key + "'");
        return *it;
    }

    const json& _entry;
    std::string _where;
    const std::string& _source;
    const ItemsList& _items;
};

}  // namespace

// The pointers are borrowed, and stay valid while this ShopCatalogs keeps its catalogues.
std::vector<Catalog*> ShopCatalogs::All() const {
    std::vector<Catalog*> out;
    for (const auto& c : catalogs)
        out.push_back(c.get());
    return out;
}

std::string CatalogLoader::PathOf(const std::string& shopName) {
    return AssetPath("shops/" + shopName + ".json");
}

std::unique_ptr<ShopCatalogs> CatalogLoader::LoadFile(const std::string& path, const ItemsList& itemsList) {
    return LoadJson(LoadJsonFile(path), path, itemsList);
}

std::unique_ptr<ShopCatalogs> CatalogLoader::LoadJson(const json& root, const std::string& source,
                                                      const ItemsList& itemsList) {
    if (!itemsList.Initialized())
        throw InvalidOperationException("The items list must be initialised before the shop is read");
    // The checks run left to right: operator[] on a const json object needs the key to exist, so
    // contains must come first.
    if (!root.is_object() || !root.contains("catalogs") || !root["catalogs"].is_array())
        throw DataError(source + ": expected an object with an array 'catalogs'");
    RejectUnknown(root, {"catalogs"}, "top level", source);
    const json& list = root["catalogs"];
    if (list.empty())
        throw DataError(source + ": a shop needs at least one catalogue");

    auto out = std::make_unique<ShopCatalogs>();
    out->source = source;
    for (size_t c = 0; c < list.size(); ++c) {
        const json& entry = list[c];
        std::string where = "catalogue " + std::to_string(c);
        if (!entry.is_object())
            throw DataError(source + ": " + where + ": expected an object");
        if (!entry.contains("name") || !entry["name"].is_string() || entry["name"].get<std::string>().empty())
            throw DataError(source + ": " + where + ": needs a non-empty string 'name'");
        // From here on errors carry the name as well as the position, as in "catalogue 0
        // ('Tools'), product 2".
        std::string name = entry["name"].get<std::string>();
        where += " ('" + name + "')";
        RejectUnknown(entry, {"name", "products"}, where, source);
        if (!entry.contains("products") || !entry["products"].is_array() || entry["products"].empty())
            throw DataError(source + ": " + where + ": needs a non-empty array 'products'");

        std::vector<Product> products;
        const json& items = entry["products"];
        for (size_t p = 0; p < items.size(); ++p) {
            std::string at = where + ", product " + std::to_string(p);
            if (!items[p].is_object())
                throw DataError(source + ": " + at + ": expected an object");
            RejectUnknown(items[p], {"item", "count", "priceItem", "priceCount", "single"}, at, source);
            ProductReader r(items[p], at, source, itemsList);
            const IItem& item = r.Item("item");
            int count = r.Units("count");
            // Without a price item the product is free; a price count alone is a slip.
            const IItem* price = nullptr;
            int priceCount = 0;
            if (r.Has("priceItem")) {
                // Once a price item is given, priceCount becomes required, and Units refuses 0, so
                // a product with a price item costs at least 1.
                price = &r.Item("priceItem");
                priceCount = r.Units("priceCount");
            } else if (r.Has("priceCount")) {
                r.Fail("field 'priceCount' needs a 'priceItem'");
            }
            products.emplace_back(item, count, price, priceCount, r.Bool("single"));
        }
        // Each catalogue has its own allocation, so pointers to it and to its products hold while
        // the outer vector grows.
        out->catalogs.push_back(std::make_unique<Catalog>(std::move(name), std::move(products)));
    }
    return out;
}

}  // namespace vg
