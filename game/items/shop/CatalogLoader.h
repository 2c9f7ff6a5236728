// Reads a shop's catalogues from its data file, checking every product against the item catalogue.
#pragma once

#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <vector>

#include "game/items/shop/Catalog.h"

namespace vg {

class ItemsList;

struct ShopCatalogs {
    std::vector<std::unique_ptr<Catalog>> catalogs;
    std::string source;

    std::vector<Catalog*> All() const;
};

class CatalogLoader {
public:
    // Most units a product may give or cost: a whole inventory of full stacks is far below it.
    static constexpr int MaxUnits = 9999;

    // "shops/<name>.json" under the assets folder.
    static std::string PathOf(const std::string& shopName);
    // Every failure (unreadable or malformed file, no catalogues, a catalogue without products, an
    // item the list does not know, a count out of range, an unknown field) throws DataError naming
    // the file, the catalogue and the product. The items list must be initialised.
    static std::unique_ptr<ShopCatalogs> LoadFile(const std::string& path, const ItemsList& itemsList);
    static std::unique_ptr<ShopCatalogs> LoadJson(const nlohmann::json& root, const std::string& sourceName,
                                                  const ItemsList& itemsList);
};

}  // namespace vg
