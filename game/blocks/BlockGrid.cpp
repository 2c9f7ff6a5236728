#include "game/blocks/BlockGrid.h"

#include <algorithm>

#include "engine/core/Errors.h"
#include "game/blocks/GridExtensions.h"
#include "game/blocks/GridView.h"

namespace vg {

namespace {
uint64_t NextGridSerial() {
    static uint64_t serial = 0;
    return ++serial;
}
}  // namespace

BlockGrid::BlockGrid(const IGridAvailableArea* gridAvailableArea)
    : _gridAvailableArea(gridAvailableArea), _serial(NextGridSerial()) {}

bool BlockGrid::CanAdd(Vector3Int position, Vector3Int size, bool withRotation) const {
    if (!_gridAvailableArea)
        throw NullReferenceException("The block grid has no available area");
    if (!_gridAvailableArea->Has(position))
        return false;
    for (const Vector3Int& cell : GridExtensions::ToGridPositionWith(position, size, withRotation))
        if (_grid.count(cell))
            return false;
    return true;
}

void BlockGrid::Add(const std::string& blockId, int health, Vector3Int position, Vector3Int blockSize,
                    Ref<GameObject> block, bool withRotation, TemplatePtr interactableObject,
                    bool triggerCollider, bool setupBlock) {
    if (!CanAdd(position, blockSize, withRotation))
        throw InvalidOperationException();
    std::vector<Vector3Int> cells = GridExtensions::ToGridPositionWith(position, blockSize, withRotation);
    auto record = std::make_shared<GridBlock>(blockId, health, blockSize, std::move(block), cells,
                                              std::move(interactableObject), triggerCollider, setupBlock);
    for (const Vector3Int& cell : cells) {
        _grid.emplace(cell, record);
        if (!triggerCollider)
            _solidCells.SetSolid(cell, true);
        Changed(cell);
    }
}

void BlockGrid::ApplyDamageTo(Vector3Int position, int damage) {
    auto it = _grid.find(position);
    if (it == _grid.end())
        throw InvalidOperationException();
    std::shared_ptr<GridBlock> record = it->second;
    record->ApplyDamage(damage);
    if (record->CurrentHealth() > 0)
        return;
    for (const Vector3Int& cell : record->OccupiedPositions()) {
        if (_grid.erase(cell)) {
            _solidCells.SetSolid(cell, false);
            Changed(cell);
        }
    }
}

bool BlockGrid::HasBlocksNearby(Vector3Int position) const {
    if (_grid.count(position))
        return true;
    Vector3Int neighbour;
    for (int face = 0; face < GridExtensions::FaceCount; ++face)
        if (GridExtensions::TryNeighbour(position, face, neighbour) && _grid.count(neighbour))
            return true;
    return false;
}

bool BlockGrid::HasBlockIn(Vector3Int position) const {
    return _grid.count(position) != 0;
}

void BlockGrid::ClearGrid(bool removeStartUpBlocks) {
    GridMap snapshot = _grid;
    for (const auto& [cell, record] : snapshot) {
        if (!_grid.count(cell))
            continue;  // a later cell of a block already broken
        if (record->SetupBlock() && !removeStartUpBlocks)
            continue;
        // A block that somehow holds no health still has to go: no negative blow.
        ApplyDamageTo(cell, std::max(record->CurrentHealth(), 0));
    }
}

std::shared_ptr<const GridBlock> BlockGrid::BlockBy(Vector3Int position) const {
    auto it = _grid.find(position);
    if (it == _grid.end())
        throw InvalidOperationException();
    return it->second;
}

void BlockGrid::Changed(Vector3Int cell) {
    if (_changesOverflowed)
        return;
    _changedCells.push_back(cell);
    if (_changedCells.size() > _grid.size() + 1024) {
        _changedCells.clear();
        _changedCells.shrink_to_fit();
        _changesOverflowed = true;
    }
}

void BlockGrid::Visualize(GridView& view) {
    bool inStep = !_changesOverflowed && _lastViewSerial == view.Serial() && view.LastGridSerial() == _serial;
    if (inStep) {
        view.Render(_grid, _changedCells);
    } else {
        view.Render(_grid);
    }
    view.SetLastGridSerial(_serial);
    _lastViewSerial = view.Serial();
    _changedCells.clear();
    _changesOverflowed = false;
}

}  // namespace vg
