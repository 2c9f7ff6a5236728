// The hand swing played when the holder places or digs a block.
#pragma once

namespace vg {

class IBlockAnimation {
public:
    virtual ~IBlockAnimation() = default;
    virtual void Place() = 0;
};

}  // namespace vg
