// A scene's block world from the item catalogue: the grid, its view (a mesh per chunk of cells and
// a collider per drawn cell), the health bar and the communication over them. Scene blocks
// placed through it are protected set-up blocks. It draws every frame.
#pragma once

#include <memory>
#include <string>

#include "engine/core/Vector.h"
#include "engine/scene/Component.h"

namespace vg {

class ItemTemplates;
struct ItemCatalogue;
class ItemsList;
class GridBlockDrawRule;
class BoxGridAvailableArea;
class BlockGrid;
class GridView;
class BlockHealthView;
class BlocksCommunication;

namespace scenes {

class SceneBlockWorld final : public Behaviour {
public:
    SceneBlockWorld();
    ~SceneBlockWorld() override;

    // Loads the catalogue and builds the world inside an area of the given size around this object.
    void Build(Vector3Int areaSize, bool canRemoveStartUpBlocks);

    // Places a scene block of a catalogue kind; false where the cell is taken or outside the area.
    // An unknown kind is a DataError naming it.
    bool Place(Vector3Int cell, const std::string& itemId);

    BlocksCommunication& Blocks() { return *_blocks; }
    GridView& View() { return *_view; }
    BlockGrid& Grid() { return *_grid; }
    // The catalogue the blocks came from, initialised; it lives as long as this component.
    ItemsList& Items();

    void Update() override;

private:
    std::unique_ptr<ItemTemplates> _templates;
    std::unique_ptr<ItemCatalogue> _catalogue;
    std::unique_ptr<GridBlockDrawRule> _drawRule;
    std::unique_ptr<BlockGrid> _grid;
    std::unique_ptr<GridView> _view;
    std::unique_ptr<BlockHealthView> _health;
    std::unique_ptr<BlocksCommunication> _blocks;
};

}  // namespace scenes
}  // namespace vg
