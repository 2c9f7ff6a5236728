/*
 * Builds a BedWars match out of the parts of its scene and keeps it running until the scene object
 * goes away. Setup stores the parts; Compose checks them and then creates teams, input, inventory,
 * grid, shop and routers, in an order where later objects take references to earlier ones. The
 * objects with work per frame are finally gathered into loop groups. Update watches for the
 * player's win, and OnDestroy takes the loops down before disposing of the inventory router. Many
 * of the links are plain pointers and references into members of this class, so replacing one
 * member alone would leave the others pointing at the old object.
 */
#include "game/bedwars/BedWarsRoot.h"

#include "engine/core/Errors.h"
#include "engine/core/Log.h"
#include "engine/scene/Scene.h"
#include "engine/time/Time.h"
#include "game/bedwars/BedWarsTeam.h"
#include "game/bedwars/BedWarsTeamList.h"
#include "game/bedwars/BedWarsUserInterface.h"
#include "game/blocks/BlockGrid.h"
#include "game/blocks/BlockHealthView.h"
#include "game/blocks/BlockInputRouter.h"
#include "game/blocks/BlockRules.h"
#include "game/blocks/BlocksCommunication.h"
#include "game/blocks/BoxGridAvailableArea.h"
#include "game/blocks/GridSetup.h"
#include "game/blocks/GridView.h"
#include "game/blocks/IBlockAnimation.h"
#include "game/blocks/LockForPlaceBlocks.h"
#include "game/blocks/OutlineBlockView.h"
#include "game/bots/BedWarsBot.h"
#include "game/combat/life/CombatCharacter.h"
#include "game/combat/life/DelayedRespawn.h"
#include "game/combat/teams/CombatInputRouter.h"
#include "game/combat/views/ICombatAnimation.h"
#include "game/combat/weapons/Magazine.h"
#include "game/control/camera/CameraDefinitionState.h"
#include "game/control/camera/CameraMovement.h"
#include "game/control/input/MobileInput.h"
#include "game/control/input/StandaloneInput.h"
#include "game/control/movement/BedWarsMovementRouter.h"
#include "game/control/movement/CharacterMovementAdapter.h"
#include "game/control/movement/Jump.h"
#include "game/control/movement/Move.h"
#include "game/control/movement/PlayerMove.h"
#include "game/control/movement/Sprint.h"
#include "game/frame/audio/SoundSource.h"
#include "game/frame/components/EventSystemExtensions.h"
#include "game/frame/composition/GameFixedLoopGroup.h"
#include "game/frame/composition/GameLoopGroup.h"
#include "game/items/Hand.h"
#include "game/items/ItemsList.h"
#include "game/items/dropped/DroppedItemCommunication.h"
#include "game/items/dropped/TakenItemsList.h"
#include "game/items/inventory/Inventory.h"
#include "game/items/inventory/InventoryRouters.h"
#include "game/items/inventory/InventorySlotInput.h"
#include "game/items/inventory/InventoryView.h"
#include "game/items/inventory/SlotView.h"
#include "game/items/shop/ItemsWalletAdapter.h"
#include "game/items/shop/Shop.h"
#include "game/items/shop/ShopRouters.h"
#include "game/menu/LeaderboardSettings.h"
#include "game/services/CursorPresenter.h"

namespace vg {

BedWarsRoot::BedWarsRoot() = default;
BedWarsRoot::~BedWarsRoot() = default;

// An animator of the wrong type is logged and set to null here without stopping. The failure comes
// later, when Compose finds no animator and throws.
void BedWarsRoot::Setup(Parts parts) {
    _parts = std::move(parts);
    if (_parts.combatAnimator && !dynamic_cast<ICombatAnimation*>(_parts.combatAnimator)) {
        Log::Error("_combatAnimator needs to implement ICombatAnimation");
        _parts.combatAnimator = nullptr;
    }
    if (_parts.blockAnimator && !dynamic_cast<IBlockAnimation*>(_parts.blockAnimator)) {
        Log::Error("_blockAnimator needs to implement IBlockAnimation");
        _parts.blockAnimator = nullptr;
    }
    // Taken after the checks above, so a rejected animator is not kept in the Ref either.
    _combatAnimator = Ref<Behaviour>(_parts.combatAnimator);
    _blockAnimator = Ref<Behaviour>(_parts.blockAnimator);
}

// Null until Compose has built the list; BedWarsBotRoot uses this to tell whether it is being
// composed too early.
IBedWarsTeamList* BedWarsRoot::TeamList() const {
    return _teamList.get();
}

// The interface is looked up through the Ref at each call, and a null behaviour gives a null
// result, as dynamic_cast passes null through.
ICombatAnimation* BedWarsRoot::CombatAnimation() const {
    return dynamic_cast<ICombatAnimation*>(_combatAnimator.Get());
}

IBlockAnimation* BedWarsRoot::BlockAnimation() const {
    return dynamic_cast<IBlockAnimation*>(_blockAnimator.Get());
}

// Reads _mobile, so Compose has to set that first. The touch interface is switched in both cases,
// which also hides it for keyboard and mouse. The caller owns the returned input, while the
// joystick and touch areas it was given still belong to the scene.
std::unique_ptr<IInput> BedWarsRoot::CreateTargetInput() {
    if (_parts.mobileUi)
        _parts.mobileUi->SetActive(_mobile);
    if (_mobile)
        return std::make_unique<MobileInput>(_parts.movementJoystick, _parts.mobileInteractiveArea,
                                             StepChangeDistanceCamera, _parts.jumpArea, _parts.sprintArea,
                                             _parts.attackArea, _parts.zoomArea, _parts.dropArea);
    const EngineContext& context = scene().Context();
    return std::make_unique<StandaloneInput>(*context.input,
                                             EventSystemExtensions::MouseOverUIQuery(context.eventSystem),
                                             StepChangeDistanceCamera);
}

void BedWarsRoot::Compose() {
    Parts& p = _parts;
    // Team 0 is the player's by position. The empty test comes first so that teams[0] exists when
    // it is read.
    if (p.teams.empty() || !p.teams[0])
        throw NullReferenceException("BedWarsRoot needs the player's team");
    for (BedWarsTeam* team : p.teams)
        if (!team)
            throw NullReferenceException("BedWarsRoot needs every team");
    // These groups of checks run before a member is changed, so a missing part throws with nothing
    // half built. Optional parts, such as the cursor presenter and the hotbar slots, are left out
    // and tested where they are used.
    if (!p.playerCombatCharacter || !p.characterRoot || !p.cameraPivot || !p.move || !p.jump || !p.sprint ||
        !p.cameraMovement || !p.hand || !p.swordSwingSoundSource || !p.placeBlockSoundSource ||
        !p.crossbowBullet)
        throw NullReferenceException("BedWarsRoot needs the player's parts");
    if (!p.gridAvailableArea || !p.gridSetup || !p.blockDrawRule || !p.lockForPlaceBlocks ||
        !p.outlineBlockView || !p.blockPlacePoint)
        throw NullReferenceException("BedWarsRoot needs its block parts");
    if (!p.itemsList || !p.inventoryView || !p.droppedItemsFromUser || !p.droppedItemsFromPosition ||
        !p.droppedItemRoot || !p.takenItemsList || !p.shop || !p.userInterface)
        throw NullReferenceException("BedWarsRoot needs its item, shop and interface parts");
    ICombatAnimation* combatAnimation = CombatAnimation();
    IBlockAnimation* blockAnimation = BlockAnimation();
    if (!combatAnimation || !blockAnimation)
        throw NullReferenceException("BedWarsRoot needs the combat and block animators");

    // 1-5: teams, each bot in the team after the player's, and the list of them.
    _mobile = IsMobileInput();
    // Cleared so that composing again does not enter the same bots twice.
    _botIslands.clear();
    // Made before the teams, which receive it by reference in Initialize.
    _delayedRespawn = std::make_unique<DelayedRespawn>(*this, p.respawnDelay);
    p.teams[0]->Initialize({p.playerCombatCharacter}, *_delayedRespawn);
    // Bot i joins team i + 1. With four teams and two bots, bots[0] goes to teams[1] and bots[1]
    // to teams[2], while teams[3] is initialised with no members. A bot beyond the last team is
    // not entered at all.
    for (size_t i = 0; i + 1 < p.teams.size(); ++i) {
        std::vector<ICombatCharacter*> members;
        if (i < p.bots.size() && p.bots[i]) {
            members.push_back(&p.bots[i]->CombatCharacter());
            // The team's own object stands for the bot's island. BedWarsBotRoot composes the bots
            // in the order they are added here.
            _botIslands.emplace_back(p.bots[i], &p.teams[i + 1]->gameObject());
        }
        p.teams[i + 1]->Initialize(members, *_delayedRespawn);
    }
    // Copied into a vector of interface pointers, as the list works with IBedWarsTeam; the team
    // objects themselves stay with the scene.
    std::vector<IBedWarsTeam*> teams(p.teams.begin(), p.teams.end());
    _teamList = std::make_unique<BedWarsTeamList>(std::move(teams), p.teams[0]);

    // 6-8: movement, input, inventory.
    _characterMovementAdapter = std::make_unique<CharacterMovementAdapter>(*p.move, *p.jump, *p.sprint);
    // Has to follow the assignment of _mobile above, which decides between touch and keyboard
    // input. The routers below take this object by reference.
    _input = CreateTargetInput();
    _inventory = std::make_unique<Inventory>(MainInventoryCapacity);
    _inventory->Visualize(*p.inventoryView);

    // 9-13: the grid, its view, the shop's wallet, the health bar, the door to the blocks, and the
    // scene's blocks (beds too, which therefore break like any block).
    _grid = std::make_unique<BlockGrid>(p.gridAvailableArea);
    _gridView = std::make_unique<GridView>(scene(), *p.itemsList, *p.blockDrawRule);
    // Fills the list before the grid setup uses it: UploadBlocks below places blocks with this
    // list at hand. The grid view has only been given a reference to it so far.
    p.itemsList->Initialize();
    _wallet = std::make_unique<ItemsWalletAdapter>(*_inventory, *p.inventoryView);
    p.shop->Initialize(*_wallet);
    // The lambda captures the plain pointer and asks for the material when it is called, so it
    // sees the cell as it is at that moment. The pointer holds as long as _gridView is not
    // replaced.
    GridView* view = _gridView.get();
    _blockHealthView =
        std::make_unique<BlockHealthView>(p.healthViewRoot, p.blockHealth, p.breakingEffect,
                                          [view](Vector3Int cell) { return view->MaterialAt(cell); });
    _blocksCommunication = std::make_unique<BlocksCommunication>(*_grid, *_gridView, *_blockHealthView, true);
    p.gridSetup->Initialize(_blocksCommunication.get(), p.itemsList);
    // Comes last in this group because the blocks go in through _blocksCommunication, which needs
    // the grid, its view and the health bar to exist.
    p.gridSetup->UploadBlocks();

    // 14-20: drops, placing rules, ammunition, camera, outline, hotbar touches, interface.
    _droppedItems = std::make_unique<DroppedItemCommunication>(*p.droppedItemRoot, *p.droppedItemsFromUser,
                                                               *p.droppedItemsFromPosition);
    _blockRules =
        std::make_unique<BlockRules>(*p.characterRoot, *_grid, *p.lockForPlaceBlocks, BlockPlaceDistance);
    _magazine = std::make_unique<Magazine>(*p.crossbowBullet, *_inventory, *p.inventoryView);
    // One third-person state is shared by the last two arguments of Initialize, so both refer to
    // the same object.
    auto third = std::make_shared<CameraDefinitionState>(CameraDefinitionState::ThirdPerson());
    p.cameraMovement->Initialize(
        std::make_shared<CameraDefinitionState>(CameraDefinitionState::FirstPerson()), third, third);
    p.outlineBlockView->Init(_grid.get());
    // Empty slot entries are skipped. The others get an input component of their own, tied to the
    // one inventory.
    for (SlotView* slot : p.fastAccessSlotViews)
        if (slot)
            slot->gameObject().AddComponent<InventorySlotInput>()->Init(*slot, *_inventory, *p.inventoryView);
    // Gets the same delay as DelayedRespawn, so that the interface and the actual respawn work
    // from one number.
    p.userInterface->Initialize(p.respawnDelay, *_teamList);

    // 21-26: the routers.
    _inventoryRouter = std::make_unique<InventoryInputRouter>(
        *_input, *_inventory, *p.inventoryView, *_droppedItems, *p.takenItemsList, *p.itemsList, *p.hand);
    _shopRouter = std::make_unique<ShopInputRouter>(*_input, *p.shop, p.shopTriggers, *_inventory,
                                                    *p.inventoryView, *p.itemsList);
    _combatRouter = std::make_unique<CombatInputRouter>(
        *_input, *_magazine, *p.playerCombatCharacter, *p.hand, p.killsCountView, *p.cameraMovement,
        p.zoomButton, p.attackButton, *combatAnimation, *p.swordSwingSoundSource);
    // Touch shows the on-screen controls; keyboard and mouse the key hints.
    for (GameObject* object : p.desktopViewObjects)
        if (object)
            object->SetActive(!_mobile);
    // The reverse of the loop above: an object in this list is active exactly when the desktop
    // ones are not.
    for (GameObject* object : p.mobileViewObjects)
        if (object)
            object->SetActive(_mobile);
    // Used by both the block and the movement router below, so the two agree about the kind of
    // input.
    const bool desktop = !_mobile;
    // Filled by position, so the order has to follow the fields of BlockPlacement::Parts; two
    // neighbouring pointers of the same type could be swapped without an error. The last entry is
    // the touch area, null for keyboard and mouse.
    BlockPlacement::Parts placement{_blockRules.get(),
                                    _blocksCommunication.get(),
                                    p.cameraMovement,
                                    _inventory.get(),
                                    p.itemsList,
                                    p.outlineBlockView,
                                    p.blockPlacePoint,
                                    p.cameraPivot,
                                    p.hand,
                                    p.placeBlock,
                                    _mobile ? p.mobileInteractiveArea : nullptr};
    BlockInputRouter::Parts blockParts;
    blockParts.input = _input.get();
    blockParts.inventoryView = p.inventoryView;
    blockParts.blockAnimation = blockAnimation;
    blockParts.droppedItemsCommunication = _droppedItems.get();
    blockParts.placeBlockSoundSource = p.placeBlockSoundSource;
    blockParts.needDisableOnUi = desktop;
    blockParts.dropButton = p.dropButton;
    _blockRouter = std::make_unique<BlockInputRouter>(blockParts, placement);
    _movementRouter = std::make_unique<BedWarsMovementRouter>(*_input, *_characterMovementAdapter,
                                                              *p.cameraMovement, desktop);
    // Optional. It runs after the routers are made because it receives their addresses; earlier it
    // would be handed null.
    if (p.cursorPresenter)
        p.cursorPresenter->Initialize(_teamList.get(), _movementRouter.get(), _blockRouter.get(),
                                      _combatRouter.get());

    // 27-28: the winning wait and the loops, in the order of work within a frame.
    _waitingForWin = true;
    // Reset together with the waiting flag, so a newly composed match can report its own win.
    _winReported = false;
    // The routers come before the health bar and the grid view, which places the views after the
    // input that may change the blocks. The group receives plain pointers; the objects remain
    // owned by the members.
    _gameLoop = std::make_unique<GameLoopGroup>(std::vector<IGameLoop*>{
        _inventoryRouter.get(), _movementRouter.get(), _combatRouter.get(), _blockRouter.get(),
        _shopRouter.get(), _blockHealthView.get(), _gridView.get()});
    // The movement router is in both groups, so it has work in the frame loop and in the fixed
    // loop.
    _gameFixedLoop =
        std::make_unique<GameFixedLoopGroup>(std::vector<IGameFixedLoop*>{_movementRouter.get()});
    // Plain pointers again: OnDestroy calls Dispose through them but does not delete the routers.
    _disposeObjects = {_inventoryRouter.get()};
}

void BedWarsRoot::Update() {
    // The base class does its step first, so the win is tested after it.
    LoopingCompositeRoot::Update();
    // The flag is cleared as soon as the win is seen, so the score is added once even though
    // PlayerWin may stay true in later frames. The null test covers a frame before the list
    // exists.
    if (_waitingForWin && _teamList && _teamList->PlayerWin()) {
        _waitingForWin = false;
        _winReported = true;
        LeaderboardSettings::AddScore(WinScore);
    }
}

// The loop groups hold pointers to the routers, so they go first and cannot run a router that has
// been disposed. Clearing the list makes a second call harmless, as there is nothing left to
// dispose.
void BedWarsRoot::OnDestroy() {
    _gameLoop.reset();
    _gameFixedLoop.reset();
    for (IInventoryRouter* router : _disposeObjects)
        router->Dispose();
    _disposeObjects.clear();
}

}  // namespace vg
