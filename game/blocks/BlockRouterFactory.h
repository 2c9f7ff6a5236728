// Builds the block router of a mode from the mode-wide objects its root holds; the block root asks
// for its router without knowing the mode.
#pragma once

#include <memory>

#include "engine/physics/LayerMask.h"

namespace vg {

class BlocksCommunication;
class Hand;
class IBlockAnimation;
class IBlockRouter;
class IBlockRules;
class ICameraMovement;
class IInput;
class IInventory;
class IInventoryView;
class ISoundSource;
class ItemsList;
class OutlineBlockView;
class Transform;

// A mode derives from this and hands Create the objects its own router needs. The four references
// are borrowed, so whatever they name must outlive the factory and a router that keeps using them.
class BlockRouterFactory {
public:
    BlockRouterFactory(IInput& input, IInventory& inventory, IInventoryView& inventoryView, Hand& hand)
        : _input(input), _inventory(inventory), _inventoryView(inventoryView), _hand(hand) {}
    virtual ~BlockRouterFactory() = default;
    // Called by BlocksRoot::Compose after the grid has been filled with the scene's blocks, so the
    // router starts on a ready world. The caller owns the result and puts it first in its game
    // loop; the arguments stay owned by the caller or the scene.
    virtual std::unique_ptr<IBlockRouter> Create(ItemsList& itemsList, IBlockRules& blockRules,
                                                 BlocksCommunication& blocksCommunication,
                                                 OutlineBlockView& outlineBlockView,
                                                 Transform& blockPlacePoint, Transform& cameraPivot,
                                                 IBlockAnimation& blockAnimation, LayerMask placeBlock,
                                                 ICameraMovement& cameraMovement,
                                                 ISoundSource& blockPlaceSoundSource) = 0;

protected:
    IInput& _input;
    IInventory& _inventory;
    IInventoryView& _inventoryView;
    Hand& _hand;
};

}  // namespace vg
