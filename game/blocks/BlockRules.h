// The player's placing rules over the scene's grid: within reach of the character, outside the
// locked cells of its body, touching an existing block, on free cells.
#pragma once

#include "engine/scene/Transform.h"
#include "game/blocks/BlockGrid.h"
#include "game/blocks/IBlockRules.h"
#include "game/blocks/LockForPlaceBlocks.h"

namespace vg {

class BlockRules final : public IBlockRules {
public:
    // The grid is borrowed for the scene's life; the scene nodes are watched through weak handles.
    BlockRules(Transform& characterPosition, const BlockGrid& grid, LockForPlaceBlocks& lockForPlaceBlocks,
               float blockPlaceDistance);

    float PlaceDistance() const override { return _blockPlaceDistance; }
    // Reach is measured to the cell's minimum corner, equal distance allowed; only the start cell is
    // tested against the lock.
    bool CanPlace(Vector3 positionHit, Vector3 scale) const override;
    bool CanRemove(Vector3 blockPosition) const override;

private:
    bool InReach(Vector3 point) const;

    TransformRef _characterPosition;
    const BlockGrid& _grid;
    Ref<LockForPlaceBlocks> _lockForPlaceBlocks;
    float _blockPlaceDistance;
};

}  // namespace vg
