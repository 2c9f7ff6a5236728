// Gives the scene's dynamite container the block world, so that explosions can damage blocks.
// Comes after the blocks root in the composition order.
#pragma once

#include "engine/scene/Object.h"
#include "game/blocks/BlocksRoot.h"
#include "game/blocks/dynamite/DynamiteContainer.h"
#include "game/frame/composition/CompositeRoot.h"

namespace vg {

class BlocksCommunication;

class DynamiteRoot final : public CompositeRoot {
public:
    // Scene data: the blocks root is composed before this one.
    void Setup(DynamiteContainer& dynamiteContainer, BlocksRoot& blocksRoot);
    void Compose() override;

private:
    Ref<DynamiteContainer> _dynamiteContainer;
    Ref<BlocksRoot> _blocksRoot;
    BlocksCommunication* _blocksCommunication = nullptr;
};

}  // namespace vg
