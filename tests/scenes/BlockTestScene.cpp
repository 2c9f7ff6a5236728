/*
 * Assembles a scene for placing blocks in two phases. BuildBlockTestScene creates the objects and
 * components and leaves pointers to them in the caller's BlockTestScene; the mode root's Compose
 * later makes the input, the inventory and the router factories and passes them to the movement,
 * block and inventory roots. The mode root therefore stands first in the composition order. It
 * also owns what it makes, so the other roots work with objects that last only as long as that
 * component.
 */
#include "tests/scenes/BlockTestScene.h"

#include "engine/core/Errors.h"
#include "engine/scene/Scene.h"
#include "game/blocks/BlockInputRouter.h"
#include "game/blocks/BlockRouterFactory.h"
#include "game/blocks/BlocksRoot.h"
#include "game/blocks/SandboxBlockRouterFactory.h"
#include "game/control/input/StandaloneInput.h"
#include "game/control/movement/MovementRoot.h"
#include "game/control/movement/SandboxMovementRouter.h"
#include "game/frame/components/EventSystemExtensions.h"
#include "game/frame/composition/CompositionOrder.h"
#include "game/items/ItemsList.h"
#include "game/items/dropped/DroppedItemCommunication.h"
#include "game/items/inventory/Inventory.h"
#include "game/items/inventory/InventoryRoot.h"
#include "game/items/inventory/InventoryRouters.h"
#include "game/items/inventory/InventoryView.h"
#include "game/items/inventory/SandboxInventoryRouterFactory.h"

namespace vg::test {

namespace {

// Builds the BedWars router the way the BedWars root does, through the block root's factory.
class BedWarsBlockRouterFactory final : public BlockRouterFactory {
public:
    // Only the drops are kept here; the other four arguments go to the base, and Create reads them
    // back through its _input, _inventory, _inventoryView and _hand.
    BedWarsBlockRouterFactory(IInput& input, IInventory& inventory, IInventoryView& inventoryView, Hand& hand,
                              IDroppedItemCommunication& drops)
        : BlockRouterFactory(input, inventory, inventoryView, hand), _drops(drops) {}

    std::unique_ptr<IBlockRouter> Create(ItemsList& itemsList, IBlockRules& blockRules,
                                         BlocksCommunication& blocksCommunication,
                                         OutlineBlockView& outlineBlockView, Transform& blockPlacePoint,
                                         Transform& cameraPivot, IBlockAnimation& blockAnimation,
                                         LayerMask placeBlock, ICameraMovement& cameraMovement,
                                         ISoundSource& blockPlaceSoundSource) override {
        // Filled by position, so the order has to follow the fields of BlockPlacement::Parts. All
        // but the layer mask are addresses of borrowed objects.
        BlockPlacement::Parts placement{
            &blockRules,       &blocksCommunication, &cameraMovement, &_inventory, &itemsList,
            &outlineBlockView, &blockPlacePoint,     &cameraPivot,    &_hand,      placeBlock};
        BlockInputRouter::Parts parts;
        parts.input = &_input;
        parts.inventoryView = &_inventoryView;
        parts.blockAnimation = &blockAnimation;
        parts.droppedItemsCommunication = &_drops;
        parts.placeBlockSoundSource = &blockPlaceSoundSource;
        parts.needDisableOnUi = true;
        return std::make_unique<BlockInputRouter>(parts, placement);
    }

private:
    // Borrowed from BlockTestRoot, which owns both this factory and the drops.
    IDroppedItemCommunication& _drops;
};

// The mode root of the test scene: the keyboard and mouse, the inventory with its starting items,
// and the factories for the movement, block and inventory roots.
class BlockTestRoot final : public CompositeRoot {
public:
    struct Parts {
        BlockTestScene* scene = nullptr;
        MovementRoot* movementRoot = nullptr;
        InventoryRoot* inventoryRoot = nullptr;
        // Item id and how many single items to add; an id listed twice is simply added twice.
        std::vector<std::pair<std::string, int>> startItems;
        bool bedWars = false;
    };
    // Has to run before Compose, which dereferences the scene and both root pointers without
    // checking them.
    void Setup(Parts parts) { _parts = std::move(parts); }

    // Expects the items, the inventory view, the blocks root and the player and pick-up parts of
    // the scene to be filled in already. The input and the inventory come first because every
    // factory below takes a reference to at least one of them.
    void Compose() override {
        BlockTestScene& s = *_parts.scene;
        ItemsList& items = s.items->Items();
        const EngineContext& context = scene().Context();
        const EventSystem* events = context.eventSystem;
        // The lambda keeps the event system pointer read just above. Without an event system it
        // reports that the mouse is not over the UI.
        _input = std::make_unique<StandaloneInput>(
            *context.input, [events] { return events && EventSystemExtensions::MouseOverUI(*events); }, 0.5f);
        // The same 33 as the canvas built in BuildBlockTestScene; change both together.
        _inventory = std::make_unique<Inventory>(33);
        for (const auto& [id, count] : _parts.startItems) {
            const IItem* item = nullptr;
            // An unknown id ends composition with an error naming it, so a misspelt setup does not
            // pass as an empty slot.
            if (!items.TryGetItemById(id, item))
                throw DataError("No item '" + id + "'");
            // One Add per single item: a count of 3 makes three calls. A count of zero adds
            // nothing, though its id is still looked up.
            for (int i = 0; i < count; ++i)
                _inventory->Add(InventoryItem(item->Id(), item->MaxStack(), item->Icon()));
        }
        _inventory->Visualize(*s.inventoryView);
        // Tests get a borrowed pointer, null until this point; the root keeps ownership.
        s.inventory = _inventory.get();

        _movementFactory = std::make_unique<SandboxMovementRouterFactory>(*_input);
        _parts.movementRoot->Initialize(*_movementFactory);
        if (_parts.bedWars) {
            // Made before the factory that refers to it. In the Sandbox case _drops stays null and
            // nothing below reads it.
            _drops = std::make_unique<DroppedItemCommunication>(*s.pickUp.throwRoot, *s.pickUp.fromUser,
                                                                *s.pickUp.fromPosition);
            _blockFactory = std::make_unique<BedWarsBlockRouterFactory>(
                *_input, *_inventory, *s.inventoryView, *s.player.hand, *_drops);
        } else {
            _blockFactory = std::make_unique<SandboxBlockRouterFactory>(*_input, *_inventory,
                                                                        *s.inventoryView, *s.player.hand);
        }
        s.blocksRoot->Initialize(items, _blockFactory.get());
        _inventoryFactory = std::make_unique<SandboxInventoryRouterFactory>(*_input, *s.player.hand, items);
        _parts.inventoryRoot->Initialize(*_inventory, *s.inventoryView, *_inventoryFactory);
    }

private:
    Parts _parts;
    // Members are destroyed in reverse order of declaration, so the factories go before the drops,
    // the inventory and the input they were built over. Keep them in this order.
    std::unique_ptr<IInput> _input;
    std::unique_ptr<Inventory> _inventory;
    std::unique_ptr<IDroppedItemCommunication> _drops;
    std::unique_ptr<MovementRouterFactory> _movementFactory;
    std::unique_ptr<BlockRouterFactory> _blockFactory;
    std::unique_ptr<InventoryRouterFactory> _inventoryFactory;
};

}  // namespace

// Each step uses what earlier ones put in out: the blocks need the items, the building parts need
// the player and the blocks root, and the inventory root needs the pick-up's taken items list.
void BuildBlockTestScene(Scene& scene, const Template& playerTemplate, const BlockTestSetup& setup,
                         BlockTestScene& out) {
    scenes::ConfigureItemLayers(*scene.Context().physics);
    out.items = scenes::SceneItems::Load(scene, nullptr);
    GridSetup* gridSetup = scenes::AddSceneBlocks(scene, *out.items, setup.blocks);
    GameObject* roots = scene.CreateGameObject("Roots");
    out.blocksRoot =
        scenes::AddBlocksRoot(scene, *roots, *out.items, *gridSetup, Vector3Int(200, 100, 200), true);
    out.player = scenes::SpawnPlayer(scene, playerTemplate, setup.spawn, setup.yaw);
    scenes::InventoryCanvas canvas = scenes::BuildInventoryCanvas(scene, 33, nullptr);
    out.inventoryView = canvas.view;
    out.pickUp = scenes::AddPlayerPickUp(scene, out.player, scenes::MakeDroppedItemTemplate());
    scenes::AddPlayerBuilding(scene, out.player, *out.blocksRoot, nullptr);

    auto* modeRoot = roots->AddComponent<BlockTestRoot>();
    auto* movementRoot = roots->AddComponent<MovementRoot>();
    auto* inventoryRoot = roots->AddComponent<InventoryRoot>();
    movementRoot->Setup(*out.player.sprint, *out.player.move, *out.player.jump, *out.player.cameraMovement);
    inventoryRoot->Setup(canvas.hotbar, *out.pickUp.takenItemsList);
    // The address of out is kept until Compose writes the inventory into it, so the caller must
    // not move or destroy it before then. The start items are copied, so setup itself need not
    // last.
    modeRoot->Setup({&out, movementRoot, inventoryRoot, setup.startItems, setup.bedWars});
    scene.CreateGameObject("CompositionOrder")
        ->AddComponent<CompositionOrder>(std::vector<Ref<CompositeRoot>>{
            // The mode root leads because its Compose calls Initialize on the three roots after
            // it.
            Ref<CompositeRoot>(modeRoot), Ref<CompositeRoot>(out.blocksRoot),
            Ref<CompositeRoot>(movementRoot), Ref<CompositeRoot>(inventoryRoot)});
}

}  // namespace vg::test
