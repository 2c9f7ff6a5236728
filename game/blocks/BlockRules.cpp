/*
 * Answers whether the player may place or remove at a point, without changing the grid. CanPlace
 * floors the hit to a cell and passes it through reach, lock, neighbour and free-cell tests,
 * stopping at the first refusal; CanRemove tests reach alone.
 */
#include "game/blocks/BlockRules.h"

#include <algorithm>

#include "game/blocks/GridExtensions.h"

namespace vg {

BlockRules::BlockRules(Transform& characterPosition, const BlockGrid& grid,
                       LockForPlaceBlocks& lockForPlaceBlocks, float blockPlaceDistance)
    : _characterPosition(characterPosition),
      _grid(grid),
      _lockForPlaceBlocks(&lockForPlaceBlocks),
      _blockPlaceDistance(blockPlaceDistance) {}

bool BlockRules::InReach(Vector3 point) const {
    Transform* character = _characterPosition.Get();
    // A character that is gone puts every point out of reach, so placing and removing are both
    // refused.
    return character && Vector3::Distance(character->Position(), point) <= _blockPlaceDistance;
}

bool BlockRules::CanPlace(Vector3 positionHit, Vector3 scale) const {
    Vector3Int cell = GridExtensions::FloorToCell(positionHit);
    if (!InReach(cell.ToVector3()))
        return false;
    // A lock that is gone blocks no cell, and the remaining tests still apply.
    if (LockForPlaceBlocks* lock = _lockForPlaceBlocks.Get()) {
        std::vector<Vector3Int> locked =
            GridExtensions::ToGridPositionWith(lock->transform().Position(), lock->Size().ToVector3(), false);
        if (std::find(locked.begin(), locked.end(), cell) != locked.end())
            return false;
    }
    if (!_grid.HasBlocksNearby(cell))
        return false;
    return _grid.CanAdd(cell, GridExtensions::FloorToCell(scale), false);
}

bool BlockRules::CanRemove(Vector3 blockPosition) const {
    return InReach(blockPosition);
}

}  // namespace vg
