/*
 * Gathers the factory's own inventory, hand and look area with the caller's scene objects into one
 * set of parts and builds the router from it.
 */
#include "game/blocks/SandboxBlockRouterFactory.h"

#include "game/blocks/SandboxBlockRouter.h"

namespace vg {

std::unique_ptr<IBlockRouter> SandboxBlockRouterFactory::Create(
    ItemsList& itemsList, IBlockRules& blockRules, BlocksCommunication& blocksCommunication,
    OutlineBlockView& outlineBlockView, Transform& blockPlacePoint, Transform& cameraPivot,
    IBlockAnimation& blockAnimation, LayerMask placeBlock, ICameraMovement& cameraMovement,
    ISoundSource& blockPlaceSoundSource) {
    BlockPlacement::Parts parts;
    parts.rules = &blockRules;
    parts.blocksCommunication = &blocksCommunication;
    parts.cameraMovement = &cameraMovement;
    parts.inventory = &_inventory;
    parts.itemsList = &itemsList;
    parts.outlineView = &outlineBlockView;
    parts.blockPlacePoint = &blockPlacePoint;
    parts.cameraPivot = &cameraPivot;
    parts.hand = &_hand;
    parts.layerMask = placeBlock;
    parts.lookArea = _lookArea;
    // The router keeps references to the input, animation and sound, and parts holds plain
    // pointers to the caller's objects, so the returned router owns none of them.
    return std::make_unique<SandboxBlockRouter>(_input, parts, blockAnimation, blockPlaceSoundSource);
}

}  // namespace vg
