// The shop catalogues shipped with the game, and the clear errors for bad catalogue data.
#include "game/items/shop/CatalogLoader.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <set>

#include "engine/core/Errors.h"
#include "engine/services/JsonFile.h"
#include "game/blocks/BlockTemplates.h"
#include "game/items/ItemTemplates.h"
#include "game/items/ItemsLoader.h"

namespace vg {
namespace {

// Shops refer to items by id, so each test first loads the shipped item catalogue for those ids to
// be checked against. The members are built before the constructor body runs: templates, then the
// catalogue made from them, then the list is initialized.
class CatalogLoaderTest : public ::testing::Test {
protected:
    CatalogLoaderTest() { catalogue->itemsList.Initialize(); }

    // Gives the error message for a shop text, or an empty string if it loads. Only DataError is
    // turned into a result; any other exception escapes and fails the test.
    std::string LoadError(const std::string& text) {
        try {
            // The name goes to both the parser and the loader, since either may be the one to
            // report an error.
            CatalogLoader::LoadJson(ParseJson(text, "shop-under-test.json"), "shop-under-test.json",
                                    catalogue->itemsList);
        } catch (const DataError& e) {
            return e.what();
        }
        return "";
    }

    // The block templates are registered before the catalogue is loaded, because its entries are
    // resolved through this lookup.
    std::unique_ptr<ItemTemplates> templates = [] {
        auto made = ItemTemplates::Default();
        RegisterBlockTemplates(*made);
        return made;
    }();
    // Must stay below templates: members are initialized in declaration order, and this one reads
    // them.
    std::unique_ptr<ItemCatalogue> catalogue =
        ItemsLoader::LoadFile(ItemsLoader::DefaultPath(), templates->Lookup());
};

TEST_F(CatalogLoaderTest, TheShippedShopsSellWhatTheModesNeed) {
    auto sandbox = CatalogLoader::LoadFile(CatalogLoader::PathOf("sandbox"), catalogue->itemsList);
    std::set<std::string> sold;
    for (Catalog* catalog : sandbox->All())
        for (const Product& product : catalog->Products()) {
            sold.insert(product.Id());
            // A count of 0 is how a product without a price reads.
            EXPECT_EQ(product.PriceItemCount(), 0) << product.Id() << ": the Sandbox gives for free";
        }
    // These must be on sale, but the shop may offer more.
    for (const char* id :
         {"stone", "pick_diamond", "sword_diamond", "crossbow", "bolt", "dynamite", "bot_enemy"})
        EXPECT_TRUE(sold.count(id)) << id;

    auto bedWars = CatalogLoader::LoadFile(CatalogLoader::PathOf("bedwars"), catalogue->itemsList);
    std::set<std::string> currencies;
    for (Catalog* catalog : bedWars->All())
        for (const Product& product : catalog->Products()) {
            EXPECT_GT(product.PriceItemCount(), 0) << product.Id();
            currencies.insert(product.PriceItemId());
        }
    // Comparing whole sets fails both when a currency is never asked for and when an unexpected
    // one appears.
    EXPECT_EQ(currencies, (std::set<std::string>{"iron", "gold", "diamond", "emerald"}));
}

TEST_F(CatalogLoaderTest, BadDataNamesTheFileTheCatalogueAndTheProduct) {
    // A valid product, 16 stone for 4 iron, that the broken entries are set beside.
    const std::string good = R"({"item": "stone", "count": 16, "priceItem": "iron", "priceCount": 4})";
    // Wraps the products in a single catalogue, so a case needs to spell out only the part it
    // breaks.
    auto shop = [](const std::string& products) {
        return R"({"catalogs": [{"name": "Blocks", "products": [)" + products + "]}]}";
    };
    struct Case {
        std::string text, message;
    };
    // Each text breaks one rule. Positions count from 0, so the unknown item after the good one is
    // product 1. A price needs both halves: an item without a count and a count without an item
    // are each refused.
    const Case cases[] = {
        {"[]", "expected an object with an array 'catalogs'"},
        {R"({"catalogs": []})", "at least one catalogue"},
        {R"({"catalogs": [{"name": "", "products": []}]})", "catalogue 0: needs a non-empty string 'name'"},
        {R"({"catalogs": [{"name": "A", "products": []}]})",
         "catalogue 0 ('A'): needs a non-empty array 'products'"},
        {shop(good + R"(, {"item": "mithril", "count": 1})"),
         "product 1: no item 'mithril' in the item catalogue"},
        {shop(R"({"item": "stone", "count": 0})"), "field 'count' must be from 1 to 9999"},
        {shop(R"({"item": "stone", "count": 1.5})"), "field 'count' must be a whole number"},
        {shop(R"({"item": "stone", "count": 1, "priceItem": "iron"})"), "missing field 'priceCount'"},
        {shop(R"({"item": "stone", "count": 1, "priceCount": 3})"), "'priceCount' needs a 'priceItem'"},
        {shop(R"({"item": "stone", "count": 1, "prize": 3})"), "unknown field 'prize'"},
        {shop(R"({"item": "stone", "count": 1, "single": "yes"})"), "'single' must be true or false"},
    };
    for (const Case& c : cases) {
        std::string error = LoadError(c.text);
        EXPECT_NE(error.find("shop-under-test.json"), std::string::npos) << c.text;
        // Looks for a part of the message only, so the wording around it may change.
        EXPECT_NE(error.find(c.message), std::string::npos) << c.text << "\n  gave: " << error;
    }
    // The valid product loads in the same wrapper, so the errors above come from the broken
    // entries and not from the wrapper.
    EXPECT_EQ(LoadError(shop(good)), "");
    // A file that cannot be read is reported with the same exception type as bad content.
    EXPECT_THROW(CatalogLoader::LoadFile("/nonexistent/shop.json", catalogue->itemsList), DataError);
}

}  // namespace
}  // namespace vg
