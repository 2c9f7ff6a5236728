// The single door to a scene's block world: works in world positions, applies the grid rules,
// protects placeholders and (if asked) scene blocks, and keeps the view and health bar in step.
#pragma once

#include <map>
#include <string>

#include "engine/core/Vector.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Template.h"
#include "game/blocks/Block.h"
#include "game/blocks/BlockGrid.h"
#include "game/blocks/GridView.h"
#include "game/blocks/IBlockHealthView.h"
#include "game/items/NullableItem.h"

namespace vg {

class BlocksCommunication {
public:
    // All borrowed; they live as long as the scene's block root.
    BlocksCommunication(BlockGrid& blockGrid, GridView& gridView, IBlockHealthView& blockHealthView,
                        bool canRemoveStartUpBlocks);

    // `block` gives the cells spanned (its turned Size). The cell is rounded with withRotation
    // (scene blocks), floored otherwise. False when the start cell is outside the area or a cell is
    // taken. A placeholder (empty id) takes its cells without redrawing.
    bool TryPlace(const Block& block, Vector3 position, const std::string& id, int health, bool withRotation,
                  GameObject* blockObject, TemplatePtr interactableObject, bool triggerCollider,
                  bool setupBlock);
    // The same at a cell given exactly: saved builds keep cells beyond what a float holds (2^24).
    bool TryPlaceAtCell(const Block& block, Vector3Int cell, const std::string& id, int health,
                        bool withRotation, GameObject* blockObject, TemplatePtr interactableObject,
                        bool triggerCollider, bool setupBlock);
    // The same for a block of the given size (in cells, as turned) that has no Block component.
    bool TryPlaceAtCell(Vector3Int size, Vector3Int cell, const std::string& id, int health,
                        bool withRotation, GameObject* blockObject, TemplatePtr interactableObject,
                        bool triggerCollider, bool setupBlock);
    // Bridging: the floored cell must touch an occupied cell.
    bool TryPlaceNear(const Block& block, Vector3 position, const std::string& id, int health);
    // Throws InvalidOperationException on an empty cell; placeholders, and scene blocks while they are
    // protected, are left alone. Negative damage throws from the grid.
    void ApplyDamage(Vector3 worldPosition, int damage);
    bool HasBlockIn(Vector3 worldPosition) const;
    // Throws InvalidOperationException on an empty cell.
    std::string BlockIdIn(Vector3 worldPosition) const;
    // Every cell of a player block (not a scene block), with its id; a block over several cells
    // gives one entry per cell.
    std::map<Vector3Int, std::string> SaveGrid() const;
    // Breaks every player block, scene blocks too when they may be removed, and redraws.
    void ClearGrid();
    // Breaks every player block and redraws; the scene's own blocks stay whatever the rules.
    void ClearPlayerBlocks();

    const BlockGrid& Grid() const { return _blockGrid; }
    bool CanRemoveStartUpBlocks() const { return _canRemoveStartUpBlocks; }

private:
    BlockGrid& _blockGrid;
    GridView& _gridView;
    IBlockHealthView& _blockHealthView;
    NullableItem _nullableItem;
    bool _canRemoveStartUpBlocks;
};

}  // namespace vg
