// Abstract router factories: a mode root builds them with its mode-wide objects and hands them to the
// concern roots, which ask for their router without knowing the mode.
#pragma once

#include <memory>

#include "engine/physics/LayerMask.h"

namespace vg {

// Declarations are enough here because these types appear only as references or as the target of a
// returned unique_ptr. Code that creates or destroys a returned router needs that router's full
// definition.
class IInput;
class IInventory;
class IInventoryView;
class Hand;
class ItemsList;
class IBlockRules;
class BlocksCommunication;
class OutlineBlockView;
class IBlockAnimation;
class ICameraMovement;
class ISoundSource;
class IDisplacementObject;
class IMagazine;
class ICombatCharacter;
class ICombatAnimation;
class TakenItemsList;
class Shop;
class Transform;
class GameObject;
class IMovementRouter;
class IBlockRouter;
class ICombatRouter;
class IInventoryRouter;
class IShopRouter;

// The input is fixed when the factory is built, while the camera and the displaced object come
// with each Create call. The factory owns neither: the input is held by reference and must outlive
// it.
class MovementRouterFactory {
public:
    explicit MovementRouterFactory(IInput& input) : _input(input) {}
    // Virtual so that a mode's factory can be destroyed through this base.
    virtual ~MovementRouterFactory() = default;
    // The caller owns the returned router.
    virtual std::unique_ptr<IMovementRouter> Create(ICameraMovement& cameraMovement,
                                                    IDisplacementObject& displacementObject) = 0;

protected:
    IInput& _input;
};

// Here the inventory and its view belong to the factory's own references, and the items list comes
// with Create; InventoryRouterFactory has these the other way round.
class BlockRouterFactory {
public:
    BlockRouterFactory(IInput& input, IInventory& inventory, IInventoryView& inventoryView, Hand& hand)
        : _input(input), _inventory(inventory), _inventoryView(inventoryView), _hand(hand) {}
    virtual ~BlockRouterFactory() = default;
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

// Both buttons are references, so a mode must supply the two objects even if its router ignores
// one. The magazine, character and sounds come with each Create call.
class CombatRouterFactory {
public:
    CombatRouterFactory(IInput& input, Hand& hand, GameObject& attackButton, GameObject& zoomButton)
        : _input(input), _hand(hand), _attackButton(attackButton), _zoomButton(zoomButton) {}
    virtual ~CombatRouterFactory() = default;
    virtual std::unique_ptr<ICombatRouter> Create(IMagazine& magazine, ICombatCharacter& combatCharacter,
                                                  ICameraMovement& cameraMovement,
                                                  ICombatAnimation& combatAnimation,
                                                  ISoundSource& swordSwingSoundSource) = 0;

protected:
    IInput& _input;
    Hand& _hand;
    GameObject& _attackButton;
    GameObject& _zoomButton;
};

// The items list is held for the factory's lifetime, while the inventory, its view and the taken
// items are given per router.
class InventoryRouterFactory {
public:
    InventoryRouterFactory(IInput& input, Hand& hand, ItemsList& itemsList)
        : _input(input), _hand(hand), _itemsList(itemsList) {}
    virtual ~InventoryRouterFactory() = default;
    virtual std::unique_ptr<IInventoryRouter> Create(IInventory& inventory, IInventoryView& inventoryView,
                                                     TakenItemsList& takenItemsList) = 0;

protected:
    IInput& _input;
    Hand& _hand;
    ItemsList& _itemsList;
};

class ShopRouterFactory {
public:
    ShopRouterFactory(IInput& input, ItemsList& itemsList) : _input(input), _itemsList(itemsList) {}
    virtual ~ShopRouterFactory() = default;
    virtual std::unique_ptr<IShopRouter> Create(Shop& shop, IInventory& inventory,
                                                IInventoryView& inventoryView) = 0;

protected:
    // Protected so that a derived Create can pass them on to its router; being references, they
    // cannot be pointed elsewhere after construction.
    IInput& _input;
    ItemsList& _itemsList;
};

}  // namespace vg
