// Where blocks may start: placing asks it about the start cell of a block.
#pragma once

#include "engine/core/Vector.h"

namespace vg {

class IGridAvailableArea {
public:
    virtual ~IGridAvailableArea() = default;
    virtual bool Has(Vector3Int position) const = 0;
};

}  // namespace vg
