// How a bot changes the block grid with what it holds.
#pragma once

#include "engine/core/Vector.h"

namespace vg {

class IBotBlocksGridInteraction {
public:
    virtual ~IBotBlocksGridInteraction() = default;
    virtual bool TryPlaceBlock(Vector3 position) = 0;
    virtual bool TryRemoveBlock(Vector3 position) = 0;
};

}  // namespace vg
