// Reads the item catalogue from its data file: one entry per item asset, kinds and stats by name.
// Templates are named in the file and resolved through a lookup the scenes provide; a block without
// a named template gets a plain one carrying a Block of the entry's size.
#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <vector>

#include "engine/core/Vector.h"
#include "engine/scene/Template.h"
#include "game/items/IItem.h"
#include "game/items/ItemsList.h"

namespace vg {

// The loaded assets (owned here) and the catalogue over them, in file order.
struct ItemCatalogue {
    std::vector<std::unique_ptr<Item>> assets;
    ItemsList itemsList;
    // The blocks that draw themselves (a bed): what the grid view's draw rule leaves out.
    std::vector<const IBlock*> blocksWithoutDrawing;
    std::string source;

    // The first asset with this id, whether or not the list is initialised.
    const Item* FindAsset(const std::string& id) const;
};

class ItemsLoader {
public:
    // Makes a block item's scene template: from its size, or from the named template when the entry
    // names one (null then otherwise). The blocks supply it, as they know the Block component;
    // without one a block item gets no template.
    using BlockRecipe = std::function<TemplatePtr(const std::string& name, const IBlock* kind,
                                                  Vector3Int size, TemplatePtr named)>;
    // The named templates the catalogue refers to, and the blocks' recipe.
    struct TemplateLookup {
        TemplateLookup(std::function<TemplatePtr(const std::string& name)> find = nullptr,
                       BlockRecipe block = nullptr)
            : find(std::move(find)), block(std::move(block)) {}
        TemplateLookup(std::nullptr_t) {}
        std::function<TemplatePtr(const std::string& name)> find;
        BlockRecipe block;
    };

    // The catalogue shipped with the game.
    static std::string DefaultPath();
    // Every failure (unreadable or malformed file, unknown kind, missing or mistyped field, unknown
    // template) throws DataError naming the file and the entry. Duplicate ids are left to
    // ItemsList::Initialize.
    static std::unique_ptr<ItemCatalogue> LoadFile(const std::string& path, const TemplateLookup& templates);
    static std::unique_ptr<ItemCatalogue> LoadText(const std::string& text, const std::string& sourceName,
                                                   const TemplateLookup& templates);
    static std::unique_ptr<ItemCatalogue> LoadJson(const nlohmann::json& root, const std::string& sourceName,
                                                   const TemplateLookup& templates);
};

}  // namespace vg
