/*
 * Turns requests in world positions into changes of the grid, and keeps what is drawn in step with
 * them. The placing calls with a position or a Block funnel into the overload taking a size, which
 * is the one that adds to the grid. Damage goes through the grid record, then to the health bar,
 * and redraws the blocks if the hit broke one. Blocks flagged as set up by the scene are kept out
 * of saves and, depending on a flag fixed at construction, out of damage and clearing.
 */
#include "game/blocks/BlocksCommunication.h"

#include "engine/core/Errors.h"
#include "game/blocks/GridExtensions.h"

namespace vg {

BlocksCommunication::BlocksCommunication(BlockGrid& blockGrid, GridView& gridView,
                                         IBlockHealthView& blockHealthView, bool canRemoveStartUpBlocks)
    : _blockGrid(blockGrid),
      _gridView(gridView),
      _blockHealthView(blockHealthView),
      _canRemoveStartUpBlocks(canRemoveStartUpBlocks) {}

bool BlocksCommunication::TryPlace(const Block& block, Vector3 position, const std::string& id, int health,
                                   bool withRotation, GameObject* blockObject, TemplatePtr interactableObject,
                                   bool triggerCollider, bool setupBlock) {
    // The rounding mode matters at fractions: a coordinate of 2.7 becomes cell 3 with rotation and
    // cell 2 without.
    return TryPlaceAtCell(block, GridExtensions::ConvertToGrid(position, withRotation), id, health,
                          withRotation, blockObject, std::move(interactableObject), triggerCollider,
                          setupBlock);
}

bool BlocksCommunication::TryPlaceAtCell(const Block& block, Vector3Int cell, const std::string& id,
                                         int health, bool withRotation, GameObject* blockObject,
                                         TemplatePtr interactableObject, bool triggerCollider,
                                         bool setupBlock) {
    return TryPlaceAtCell(block.Size(), cell, id, health, withRotation, blockObject,
                          std::move(interactableObject), triggerCollider, setupBlock);
}

bool BlocksCommunication::TryPlaceAtCell(Vector3Int size, Vector3Int cell, const std::string& id, int health,
                                         bool withRotation, GameObject* blockObject,
                                         TemplatePtr interactableObject, bool triggerCollider,
                                         bool setupBlock) {
    // Nothing has changed yet when this refuses, so a caller can try another cell after a false.
    if (!_blockGrid.CanAdd(cell, size, false))
        return false;
    _blockGrid.Add(id, health, cell, size, blockObject, withRotation, std::move(interactableObject),
                   triggerCollider, setupBlock);
    if (id != _nullableItem.Id())
        _blockGrid.Visualize(_gridView);
    return true;
}

bool BlocksCommunication::TryPlaceNear(const Block& block, Vector3 position, const std::string& id,
                                       int health) {
    // The neighbour test floors the position, and TryPlace without rotation floors it too, so the
    // cell tested is the cell filled.
    if (!_blockGrid.HasBlocksNearby(GridExtensions::FloorToCell(position)))
        return false;
    return TryPlace(block, position, id, health, false, nullptr, nullptr, false, false);
}

void BlocksCommunication::ApplyDamage(Vector3 worldPosition, int damage) {
    Vector3Int cell = GridExtensions::FloorToCell(worldPosition);
    // Tested first because the record fetched below is used without a null check.
    if (!_blockGrid.HasBlockIn(cell))
        throw InvalidOperationException();
    const GridBlock* record = _blockGrid.BlockBy(cell);
    if (record->ItemId() == _nullableItem.Id())
        return;
    if (record->SetupBlock() && !_canRemoveStartUpBlocks)
        return;
    // A block broken by the blow leaves the grid with its record: what the bar shows is read first.
    const int maxHealth = record->MaxHealth();
    const Vector3 size = record->Size().ToVector3();
    const int healthBefore = record->CurrentHealth();
    _blockGrid.ApplyDamageTo(cell, damage);
    // The record may be gone by now, so the cell is asked again instead of reading through the old
    // pointer.
    const bool broken = !_blockGrid.HasBlockIn(cell);
    // A broken block has no record left to ask, so its final health is worked out from the value
    // read before the blow; a surviving block reports its own.
    const int health =
        broken ? GridBlock::HealthAfter(healthBefore, damage) : _blockGrid.BlockBy(cell)->CurrentHealth();
    // The bar gets the final value before it is disabled below. A block that survives keeps its
    // cells, so the grid is redrawn only after a break.
    _blockHealthView.Render(maxHealth, health, cell, size);
    if (broken) {
        _blockGrid.Visualize(_gridView);
        _blockHealthView.Disable();
    }
}

bool BlocksCommunication::HasBlockIn(Vector3 worldPosition) const {
    return _blockGrid.HasBlockIn(GridExtensions::FloorToCell(worldPosition));
}

std::string BlocksCommunication::BlockIdIn(Vector3 worldPosition) const {
    return _blockGrid.BlockBy(GridExtensions::FloorToCell(worldPosition))->ItemId();
}

std::map<Vector3Int, std::string> BlocksCommunication::SaveGrid() const {
    std::map<Vector3Int, std::string> saved;
    // The grid is keyed by cell, so a 2x1x1 player block yields two entries with the same id.
    for (const auto& [cell, record] : _blockGrid.Grid())
        if (!record->SetupBlock())
            saved.emplace(cell, record->ItemId());
    return saved;
}

void BlocksCommunication::ClearGrid() {
    _blockGrid.ClearGrid(_canRemoveStartUpBlocks);
    _blockGrid.Visualize(_gridView);
}

void BlocksCommunication::ClearPlayerBlocks() {
    // False keeps the scene's blocks even where ClearGrid would remove them.
    _blockGrid.ClearGrid(false);
    _blockGrid.Visualize(_gridView);
}

}  // namespace vg
