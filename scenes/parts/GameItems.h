// The item catalogue every scene draws from, read from the game's item data once and shared for
// the run: its templates, its items and the grid view's draw rule.
#pragma once

#include <memory>

namespace vg {

class ItemTemplates;
struct ItemCatalogue;
class GridBlockDrawRule;

namespace scenes {

struct SandboxBotAssets;

class GameItems {
public:
    GameItems();
    ~GameItems();
    GameItems(const GameItems&) = delete;
    GameItems& operator=(const GameItems&) = delete;

    // Reads the catalogue on first use; a damaged file is a DataError naming it, and the next call
    // reads it again, so a scene that failed on it can be loaded once the file is mended.
    void EnsureLoaded();
    bool Loaded() const { return _catalogue != nullptr; }

    ItemCatalogue& Catalogue();
    const GridBlockDrawRule& DrawRule() const;
    ItemTemplates& Templates();

private:
    std::unique_ptr<ItemTemplates> _templates;
    std::unique_ptr<ItemCatalogue> _catalogue;
    std::unique_ptr<GridBlockDrawRule> _drawRule;
    // Behind the bot-spawn items' bodies.
    std::unique_ptr<SandboxBotAssets> _botAssets;
};

}  // namespace scenes
}  // namespace vg
