// A shop's catalogues (assets/shops/*.json), checked against the game's real item catalogue.
#include "engine/core/Errors.h"
#include "engine/services/Assets.h"
#include "engine/services/JsonFile.h"
#include "fuzz/FuzzSupport.h"
#include "game/blocks/BlockTemplates.h"
#include "game/combat/weapons/WeaponTemplates.h"
#include "game/items/ItemTemplates.h"
#include "game/items/ItemsLoader.h"
#include "game/items/shop/CatalogLoader.h"

using namespace vg;

namespace {

// Member initialisers run before the constructor body, so the default templates exist by the time
// blocks and weapons are registered on them. Registration comes before LoadFile, which resolves
// items through the templates' lookup.
struct RealItems {
    std::unique_ptr<ItemTemplates> templates = ItemTemplates::Default();
    std::unique_ptr<ItemCatalogue> catalogue;
    RealItems() {
        fuzz::SilenceLog();
        RegisterBlockTemplates(*templates);
        RegisterWeaponTemplates(*templates);
        catalogue = ItemsLoader::LoadFile(AssetPath("items.json"), templates->Lookup());
        catalogue->itemsList.Initialize();
    }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    // Static, so the real items are loaded on the first input and reused after it. It sits outside
    // the try block: a DataError from items.json itself is not swallowed as a refused shop.
    static const RealItems items;
    try {
        nlohmann::json root = ParseJson(fuzz::AsText(data, size), "fuzz/shop.json");
        (void)CatalogLoader::LoadJson(root, "fuzz/shop.json", items.catalogue->itemsList);
    } catch (const DataError&) {
    }
    return 0;
}
