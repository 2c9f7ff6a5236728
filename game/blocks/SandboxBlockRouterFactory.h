// Gives the Sandbox's block root its router: placing and one-blow digging over the Sandbox's
// input, inventory and hand.
#pragma once

#include "game/blocks/BlockRouterFactory.h"

namespace vg {

class MobileInteractiveArea;

class SandboxBlockRouterFactory final : public BlockRouterFactory {
public:
    // `lookArea` (may be null): on touch, the area whose own fingers aim; see BlockPlacement::Parts.
    SandboxBlockRouterFactory(IInput& input, IInventory& inventory, IInventoryView& inventoryView, Hand& hand,
                              MobileInteractiveArea* lookArea = nullptr)
        : BlockRouterFactory(input, inventory, inventoryView, hand), _lookArea(lookArea) {}

    std::unique_ptr<IBlockRouter> Create(ItemsList& itemsList, IBlockRules& blockRules,
                                         BlocksCommunication& blocksCommunication,
                                         OutlineBlockView& outlineBlockView, Transform& blockPlacePoint,
                                         Transform& cameraPivot, IBlockAnimation& blockAnimation,
                                         LayerMask placeBlock, ICameraMovement& cameraMovement,
                                         ISoundSource& blockPlaceSoundSource) override;

private:
    MobileInteractiveArea* _lookArea;
};

}  // namespace vg
