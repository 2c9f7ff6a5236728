// The item catalogue (items.json): any text is read whole or refused with DataError; a catalogue
// that loads goes through the list's own check of repeated ids.
#include "engine/core/Errors.h"
#include "fuzz/FuzzSupport.h"
#include "game/blocks/BlockTemplates.h"
#include "game/combat/weapons/WeaponTemplates.h"
#include "game/items/ItemTemplates.h"
#include "game/items/ItemsLoader.h"

using namespace vg;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static std::unique_ptr<ItemTemplates> templates = [] {
        fuzz::SilenceLog();
        std::unique_ptr<ItemTemplates> made = ItemTemplates::Default();
        RegisterBlockTemplates(*made);
        RegisterWeaponTemplates(*made);
        return made;
    }();
    std::unique_ptr<ItemCatalogue> catalogue;
    try {
        catalogue = ItemsLoader::LoadText(fuzz::AsText(data, size), "fuzz/items.json", templates->Lookup());
    } catch (const DataError&) {
        return 0;
    }
    try {
        catalogue->itemsList.Initialize();
    } catch (const DuplicateKeyException&) {
    }
    return 0;
}
