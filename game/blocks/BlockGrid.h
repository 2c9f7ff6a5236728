// The logical block world: a sparse map from cells to block records, with the rules for fitting,
// damaging, neighbouring and clearing. Knows nothing of drawing or colliders; the view is told
// which cells changed since it last looked.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/core/Vector.h"
#include "engine/services/paths/VoxelChunks.h"
#include "game/blocks/GridBlock.h"
#include "game/blocks/GridBlockPool.h"
#include "game/blocks/GridMap.h"
#include "game/blocks/IGridAvailableArea.h"

namespace vg {

class GridView;

class BlockGrid {
public:
    // The area is borrowed; without one every placement test throws NullReferenceException.
    explicit BlockGrid(const IGridAvailableArea* gridAvailableArea);
    ~BlockGrid();
    BlockGrid(const BlockGrid&) = delete;
    BlockGrid& operator=(const BlockGrid&) = delete;

    // The area is asked about the start cell only; then every covered cell must be free.
    bool CanAdd(Vector3Int position, Vector3Int size, bool withRotation) const;
    // Throws InvalidOperationException where CanAdd is false.
    void Add(const std::string& blockId, int health, Vector3Int position, Vector3Int blockSize,
             Ref<GameObject> block, bool withRotation, TemplatePtr interactableObject, bool triggerCollider,
             bool setupBlock);
    // Throws InvalidOperationException on an empty cell. A block brought to 0 or less leaves all its cells.
    void ApplyDamageTo(Vector3Int position, int damage);
    // The cell itself or one of its six face neighbours is occupied.
    bool HasBlocksNearby(Vector3Int position) const;
    bool HasBlockIn(Vector3Int position) const;
    // Breaks every block, keeping setup blocks unless removeStartUpBlocks.
    void ClearGrid(bool removeStartUpBlocks);
    // Throws InvalidOperationException on an empty cell; never null. The record stays valid while
    // its block is in the grid.
    const GridBlock* BlockBy(Vector3Int position) const;
    // A copy of the map; its records stay owned by the grid.
    GridMap Grid() const { return _grid; }
    // The live map, for readers that must not copy it (the path finder's snapshot).
    const GridMap& Cells() const { return _grid; }
    size_t CellCount() const { return _grid.size(); }
    // The cells covered by a block that is not a trigger (placeholders too), kept in step with the
    // map: what the path finder copies for each request, a chunk at a time instead of a cell.
    const VoxelChunks& SolidCells() const { return _solidCells; }
    // The sum of CellDigest over every cell, kept up to date by each change: a number for the whole
    // world that costs nothing to ask for (a replay's check reads it every second).
    uint64_t Digest() const { return _digest; }
    // A cell's share of the digest: its place, its block's kind and the block's health, stirred
    // together the same way on every machine.
    static uint64_t CellDigest(Vector3Int cell, const std::string& itemId, int health);
    // Hands the live map, read-only, to the view's render step. A view that last rendered this grid
    // through the previous call is also told which cells changed since, and looks only at those.
    void Visualize(GridView& view);

private:
    void Changed(Vector3Int cell);
    // The grid's one copy of an item id, which its records borrow.
    const std::string& IdFor(const std::string& itemId);

    // Declared before the map, so that records outlive the map that lists them.
    GridBlockPool _records;
    std::unordered_map<std::string, std::unique_ptr<const std::string>> _ids;
    const std::string* _lastId = nullptr;
    GridMap _grid;
    VoxelChunks _solidCells;
    uint64_t _digest = 0;
    const IGridAvailableArea* _gridAvailableArea;

    // Cells added or removed since the last Visualize, possibly repeated. When it outgrows the grid
    // (nobody looked for a long time) it is dropped and the next view walks everything once.
    std::vector<Vector3Int> _changedCells;
    bool _changesOverflowed = false;
    uint64_t _serial;
    uint64_t _lastViewSerial = 0;
};

}  // namespace vg
