/*
 * Keeps one record per block and lists it in the map under each cell it covers. Add and
 * ApplyDamageTo are where the map changes, and they carry the solid cells, the digest and the list
 * of changed cells along with it. ClearGrid breaks blocks through ApplyDamageTo. Visualize passes
 * the map, and the list where it still applies, to a view and then starts the list afresh.
 */
#include "game/blocks/BlockGrid.h"

#include <algorithm>

#include "engine/core/Errors.h"
#include "engine/core/Fnv1a.h"
#include "engine/core/Random.h"
#include "game/blocks/GridExtensions.h"
#include "game/blocks/GridView.h"

namespace vg {

namespace {
// Counts from 1, so a grid built later at the address of a destroyed one is still told apart.
uint64_t NextGridSerial() {
    static uint64_t serial = 0;
    return ++serial;
}
}  // namespace

uint64_t BlockGrid::CellDigest(Vector3Int cell, const std::string& itemId, int health) {
    uint64_t digest = 0x9e3779b97f4a7c15ull;
    // Each value is mixed into the result of the one before, so (1, 0, 0) and (0, 1, 0) go through
    // different steps. The cast keeps a negative coordinate from filling the upper 32 bits with
    // its sign.
    for (int part : {cell.x, cell.y, cell.z, health})
        digest = Random::Mix(digest ^ static_cast<uint32_t>(part));
    Fnv1a id;
    id.Text(itemId);
    return Random::Mix(digest ^ id.Value());
}

BlockGrid::BlockGrid(const IGridAvailableArea* gridAvailableArea)
    : _gridAvailableArea(gridAvailableArea), _serial(NextGridSerial()) {}

BlockGrid::~BlockGrid() {
    // Every record is listed under each of its cells: it goes once, for its first, after the walk
    // (a record's other cells may come later in it).
    std::vector<GridBlock*> records;
    records.reserve(_records.Live());
    for (const auto& [cell, record] : _grid)
        if (cell == record->OccupiedPositions().front())
            records.push_back(const_cast<GridBlock*>(record));
    for (GridBlock* record : records)
        _records.Free(record);
}

// A size that yields no cells passes once the area accepts the start cell; Add then returns
// without storing it.
bool BlockGrid::CanAdd(Vector3Int position, Vector3Int size, bool withRotation) const {
    if (!_gridAvailableArea)
        throw NullReferenceException("The block grid has no available area");
    if (!_gridAvailableArea->Has(position))
        return false;
    for (const Vector3Int& cell : GridExtensions::ToGridPositionWith(position, size, withRotation))
        if (_grid.contains(cell))
            return false;
    return true;
}

void BlockGrid::Add(const std::string& blockId, int health, Vector3Int position, Vector3Int blockSize,
                    Ref<GameObject> block, bool withRotation, TemplatePtr interactableObject,
                    bool triggerCollider, bool setupBlock) {
    if (!CanAdd(position, blockSize, withRotation))
        throw InvalidOperationException();
    std::vector<Vector3Int> cells = GridExtensions::ToGridPositionWith(position, blockSize, withRotation);
    if (cells.empty())
        return;  // a block of no cells is stored nowhere
    // The cell list is not moved, because the loop below still walks it.
    GridBlock* record = _records.Make(IdFor(blockId), health, blockSize, std::move(block), cells,
                                      std::move(interactableObject), triggerCollider, setupBlock);
    for (const Vector3Int& cell : cells) {
        _grid.Insert(cell, record);
        // The digest is an unsigned sum, so the order of adding does not matter and a share leaves
        // again by subtracting the same value, even after wrapping.
        _digest += CellDigest(cell, record->ItemId(), record->CurrentHealth());
        if (!triggerCollider)
            _solidCells.SetSolid(cell, true);
        Changed(cell);
    }
}

void BlockGrid::ApplyDamageTo(Vector3Int position, int damage) {
    // The map lends records out read-only; the grid owns them.
    auto* record = const_cast<GridBlock*>(_grid.Find(position));
    if (!record)
        throw InvalidOperationException();
    const int before = record->CurrentHealth();
    record->ApplyDamage(damage);
    const int after = record->CurrentHealth();
    // The old shares need the health from before the blow. A block of two cells going from 10 to 7
    // takes out two shares for 10 and puts in two for 7; a broken one puts nothing back.
    for (const Vector3Int& cell : record->OccupiedPositions()) {
        _digest -= CellDigest(cell, record->ItemId(), before);
        if (after > 0)
            _digest += CellDigest(cell, record->ItemId(), after);
    }
    if (after > 0)
        return;
    for (const Vector3Int& cell : record->OccupiedPositions()) {
        if (_grid.Erase(cell)) {
            _solidCells.SetSolid(cell, false);
            Changed(cell);
        }
    }
    // Freed last, since the loop above reads the record's own list of cells.
    _records.Free(record);
}

bool BlockGrid::HasBlocksNearby(Vector3Int position) const {
    if (_grid.contains(position))
        return true;
    Vector3Int neighbour;
    for (int face = 0; face < GridExtensions::FaceCount; ++face)
        if (GridExtensions::TryNeighbour(position, face, neighbour) && _grid.contains(neighbour))
            return true;
    return false;
}

bool BlockGrid::HasBlockIn(Vector3Int position) const {
    return _grid.contains(position);
}

void BlockGrid::ClearGrid(bool removeStartUpBlocks) {
    // The cells as they stand; each is read again live, since breaking a block frees its record.
    std::vector<Vector3Int> snapshot;
    snapshot.reserve(_grid.size());
    for (const auto& [cell, record] : _grid)
        snapshot.push_back(cell);
    for (const Vector3Int& cell : snapshot) {
        const GridBlock* record = _grid.Find(cell);
        if (!record)
            continue;  // a later cell of a block already broken
        if (record->SetupBlock() && !removeStartUpBlocks)
            continue;
        // A block that somehow holds no health still has to go: no negative blow.
        ApplyDamageTo(cell, std::max(record->CurrentHealth(), 0));
    }
}

const GridBlock* BlockGrid::BlockBy(Vector3Int position) const {
    const GridBlock* record = _grid.Find(position);
    if (!record)
        throw InvalidOperationException();
    return record;
}

// Each id sits in its own allocation, so the reference survives a rehash of the map. Ids are not
// removed while the grid lives, which keeps _lastId valid too.
const std::string& BlockGrid::IdFor(const std::string& itemId) {
    // Blocks come in runs of one kind: the last id answers most calls without a lookup.
    if (_lastId && *_lastId == itemId)
        return *_lastId;
    auto it = _ids.find(itemId);
    if (it == _ids.end())
        it = _ids.emplace(itemId, std::make_unique<const std::string>(itemId)).first;
    _lastId = it->second.get();
    return *_lastId;
}

void BlockGrid::Changed(Vector3Int cell) {
    if (_changesOverflowed)
        return;
    _changedCells.push_back(cell);
    // With 500 occupied cells the list may hold 1524 entries; the 1525th drops it, and further
    // changes go unrecorded until the next Visualize.
    if (_changedCells.size() > _grid.size() + 1024) {
        _changedCells.clear();
        _changedCells.shrink_to_fit();
        _changesOverflowed = true;
    }
}

void BlockGrid::Visualize(GridView& view) {
    // The list starts at this grid's last Visualize, so it fits a view only if that call was for
    // the same view and the view has taken no other grid since. Two views taking turns on one grid
    // both get the full render.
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
