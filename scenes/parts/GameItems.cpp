/*
 * Loads the item templates, catalogue, draw rule and bot assets once and hands out references to
 * them. EnsureLoaded has to succeed before the accessors are used; until then they throw.
 */
#include "scenes/parts/GameItems.h"

#include "engine/core/Errors.h"
#include "game/blocks/BlockTemplates.h"
#include "game/blocks/GridBlockDrawRule.h"
#include "game/combat/weapons/WeaponTemplates.h"
#include "game/items/ItemTemplates.h"
#include "game/items/ItemsLoader.h"
#include "scenes/parts/SandboxBotTemplate.h"

namespace vg::scenes {

// Defined here, where the types held by the unique_ptrs are complete, as their deletion requires.
GameItems::GameItems() = default;
GameItems::~GameItems() = default;

void GameItems::EnsureLoaded() {
    if (_catalogue)
        return;
    // Built aside and kept only whole, so a failed read leaves nothing half made.
    std::unique_ptr<ItemTemplates> templates = ItemTemplates::Default();
    // Blocks and weapons are registered before the file is loaded through the templates' lookup;
    // the bots wait until after it, as they need the item list.
    RegisterBlockTemplates(*templates);
    RegisterWeaponTemplates(*templates);
    std::unique_ptr<ItemCatalogue> catalogue =
        ItemsLoader::LoadFile(ItemsLoader::DefaultPath(), templates->Lookup());
    catalogue->itemsList.Initialize();
    std::unique_ptr<SandboxBotAssets> botAssets = SandboxBotAssets::Load();
    RegisterSandboxBotTemplates(*templates, catalogue->itemsList, *botAssets);
    _drawRule = std::make_unique<GridBlockDrawRule>(catalogue->blocksWithoutDrawing);
    // Moving the pointers cannot throw, so from here on all the members are set together.
    _templates = std::move(templates);
    _catalogue = std::move(catalogue);
    _botAssets = std::move(botAssets);
}

ItemCatalogue& GameItems::Catalogue() {
    if (!_catalogue)
        throw InvalidOperationException("Need initialize");
    return *_catalogue;
}

const GridBlockDrawRule& GameItems::DrawRule() const {
    if (!_drawRule)
        throw InvalidOperationException("Need initialize");
    return *_drawRule;
}

ItemTemplates& GameItems::Templates() {
    if (!_templates)
        throw InvalidOperationException("Need initialize");
    return *_templates;
}

}  // namespace vg::scenes
