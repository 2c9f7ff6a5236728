// Where the player may place and dig: the reach, the cells of the player's own body and the rule
// that a new block must touch an existing one.
#pragma once

#include "engine/core/Vector.h"

namespace vg {

class IBlockRules {
public:
    virtual ~IBlockRules() = default;
    virtual float PlaceDistance() const = 0;
    // positionHit is floored to the start cell; scale is the block's size in cells.
    virtual bool CanPlace(Vector3 positionHit, Vector3 scale) const = 0;
    virtual bool CanRemove(Vector3 blockPosition) const = 0;
};

}  // namespace vg
