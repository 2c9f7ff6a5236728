// Gives the Sandbox's block root its router: placing and one-blow digging over the Sandbox's
// input, inventory and hand.
#pragma once

#include "game/blocks/BlockRouterFactory.h"

namespace vg {

class SandboxBlockRouterFactory final : public BlockRouterFactory {
public:
    using BlockRouterFactory::BlockRouterFactory;

    std::unique_ptr<IBlockRouter> Create(ItemsList& itemsList, IBlockRules& blockRules,
                                         BlocksCommunication& blocksCommunication,
                                         OutlineBlockView& outlineBlockView, Transform& blockPlacePoint,
                                         Transform& cameraPivot, IBlockAnimation& blockAnimation,
                                         LayerMask placeBlock, ICameraMovement& cameraMovement,
                                         ISoundSource& blockPlaceSoundSource) override;
};

}  // namespace vg
