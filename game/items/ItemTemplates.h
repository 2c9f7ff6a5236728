// Named templates the item catalogue refers to (interactable objects, bot bodies, own-visual blocks).
// The catalogue holds stand-ins that build whatever is registered under the name when instantiated,
// so a later part of the game can supply or replace the recipe after the catalogue is loaded.
#pragma once

#include <map>
#include <memory>
#include <string>

#include "engine/scene/Template.h"
#include "game/items/ItemsLoader.h"

namespace vg {

class ItemTemplates {
public:
    ItemTemplates();
    ItemTemplates(const ItemTemplates&) = delete;
    ItemTemplates& operator=(const ItemTemplates&) = delete;

    // Supplies or replaces the builder behind a name (declaring the name if it is new).
    void Register(const std::string& name, Template::Builder builder);
    // Declares a name whose recipe comes later; building it before then throws InvalidOperationException.
    void Declare(const std::string& name);
    bool Has(const std::string& name) const { return _entries.count(name) != 0; }
    bool Supplied(const std::string& name) const;
    // The stand-in for a declared name, or null.
    TemplatePtr Find(const std::string& name) const;
    // For ItemsLoader: declared names only, so a typo in the catalogue fails the load; and the
    // blocks' recipe for block items, once given.
    ItemsLoader::TemplateLookup Lookup() const;
    void SetBlockRecipe(ItemsLoader::BlockRecipe recipe) { _blockRecipe = std::move(recipe); }

    // The game's own names: "bed" and "dynamite" (declared; the blocks supply them with their
    // recipe, see RegisterBlockTemplates), the four bot bodies "bot/neutral", "bot/friendly",
    // "bot/enemy", "bot/aggressive" (declared only), and plain hand models for "sword/stone",
    // "sword/diamond" and "crossbow".
    static std::unique_ptr<ItemTemplates> Default();

private:
    struct Entry {
        std::shared_ptr<Template::Builder> builder;  // shared with the stand-in
        TemplatePtr standIn;
    };
    Entry& EntryFor(const std::string& name);

    std::map<std::string, Entry> _entries;
    ItemsLoader::BlockRecipe _blockRecipe;
};

}  // namespace vg
