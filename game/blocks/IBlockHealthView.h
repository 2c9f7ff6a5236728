// The health bar and hit effect shown over a block that was hit.
#pragma once

#include "engine/core/Vector.h"

namespace vg {

class IBlockHealthView {
public:
    virtual ~IBlockHealthView() = default;
    virtual void Render(int maxHealth, int currentHealth, Vector3Int blockPosition, Vector3 blockSize) = 0;
    virtual void Disable() = 0;
};

}  // namespace vg
