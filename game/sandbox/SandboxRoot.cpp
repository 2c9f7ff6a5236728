/*
 * Composes the Sandbox's play systems in one pass. Setup stores the scene's parts, and Compose
 * builds an inventory, an input and a team list from them, which this root owns and lends to the
 * other roots by reference. The router factories for movement, shop and inventory live only during
 * Compose, while those for blocks and combat are kept as members. The input has to exist before
 * any root is initialized, and the movement root has to be initialized before the cursor
 * presenter, which is given its router.
 */
#include "game/sandbox/SandboxRoot.h"

#include "engine/core/Errors.h"
#include "engine/scene/Scene.h"
#include "game/blocks/BlocksRoot.h"
#include "game/blocks/SandboxBlockRouterFactory.h"
#include "game/bots/SandboxBotRoot.h"
#include "game/combat/CombatRoot.h"
#include "game/combat/life/CombatCharacter.h"
#include "game/combat/teams/SandboxCombatRouterFactory.h"
#include "game/combat/teams/SandboxTeamList.h"
#include "game/control/input/ButtonTrackingArea.h"
#include "game/control/input/ControlScheme.h"
#include "game/control/input/MobileInput.h"
#include "game/control/input/StandaloneInput.h"
#include "game/control/movement/MovementRoot.h"
#include "game/control/movement/ObbyMovementRouter.h"
#include "game/control/movement/SandboxMovementRouter.h"
#include "game/frame/components/EventSystemExtensions.h"
#include "game/items/Hand.h"
#include "game/items/ItemsList.h"
#include "game/items/inventory/Inventory.h"
#include "game/items/inventory/InventoryRoot.h"
#include "game/items/inventory/InventoryRouters.h"
#include "game/items/inventory/InventoryView.h"
#include "game/items/inventory/SandboxInventoryRouterFactory.h"
#include "game/items/shop/ShopRoot.h"
#include "game/items/shop/ShopRouters.h"
#include "game/sandbox/SandboxInterfaceRoot.h"
#include "game/services/CursorPresenter.h"

namespace vg {

SandboxRoot::SandboxRoot() = default;
// Defined here because the unique_ptr members point to types the header only forward-declares, and
// deleting them needs the full types. Members go in reverse order of declaration, so the two kept
// factories are destroyed before the input and inventory they were given.
SandboxRoot::~SandboxRoot() = default;

void SandboxRoot::Setup(Parts parts) {
    // Moved first, so everything below has to read from _parts and not from the emptied parameter.
    // The items list, buttons and touch controls stay as plain pointers in _parts; the rest are
    // fetched through their Refs in Compose.
    _parts = std::move(parts);
    _movementRoot = Ref<MovementRoot>(_parts.movementRoot);
    _inventoryRoot = Ref<InventoryRoot>(_parts.inventoryRoot);
    _shopRoot = Ref<ShopRoot>(_parts.shopRoot);
    _combatRoot = Ref<CombatRoot>(_parts.combatRoot);
    _playerCombatCharacter = Ref<CombatCharacter>(_parts.playerCombatCharacter);
    _interfaceRoot = Ref<SandboxInterfaceRoot>(_parts.interfaceRoot);
    _sandboxBotRoot = Ref<SandboxBotRoot>(_parts.sandboxBotRoot);
    _cursorPresenter = Ref<CursorPresenter>(_parts.cursorPresenter);
    _blocksRoot = Ref<BlocksRoot>(_parts.blocksRoot);
    _hand = Ref<Hand>(_parts.hand);
    _inventoryView = Ref<InventoryView>(_parts.inventoryView);
    _mobileUi = Ref<GameObject>(_parts.mobileUi);
}

bool SandboxRoot::IsMobileInput() const {
    return _parts.mobileInput;
}

// Chooses by _mobile, which Compose sets just before. Called earlier, it would find the default
// false and give keyboard and mouse.
std::unique_ptr<IInput> SandboxRoot::CreateTargetInput() {
    if (GameObject* ui = _mobileUi.Get())
        ui->SetActive(_mobile);
    if (_mobile)
        return std::make_unique<MobileInput>(_parts.movementJoystick, _parts.mobileInteractiveArea,
                                             StepChangeDistanceCamera, _parts.jump, _parts.sprint,
                                             _parts.attack, _parts.zoom, _parts.drop);
    const EngineContext& context = scene().Context();
    return std::make_unique<StandaloneInput>(*context.input,
                                             EventSystemExtensions::MouseOverUIQuery(context.eventSystem),
                                             StepChangeDistanceCamera);
}

std::unique_ptr<ISandboxTeamList> SandboxRoot::CreateTeamList() {
    return SandboxTeamList::CreateDefault();
}

void SandboxRoot::Compose() {
    ItemsList* itemsList = _parts.itemsList;
    MovementRoot* movementRoot = _movementRoot.Get();
    InventoryRoot* inventoryRoot = _inventoryRoot.Get();
    Hand* hand = _hand.Get();
    InventoryView* view = _inventoryView.Get();
    // Only these five are always required, and they are checked before anything is built, so a
    // missing one throws with no root initialized yet.
    if (!itemsList || !movementRoot || !inventoryRoot || !hand || !view)
        throw NullReferenceException("SandboxRoot needs its items list, roots, hand and inventory view");

    _mobile = IsMobileInput();
    itemsList->Initialize();

    _inventory = std::make_unique<Inventory>(MainInventoryCapacity);
    // An unknown id throws even if its count is zero, while a known item with a count of zero or
    // less adds nothing.
    for (const auto& [id, count] : _parts.startItems) {
        const IItem* item = nullptr;
        if (!itemsList->TryGetItemById(id, item))
            throw DataError("No item '" + id + "' in the catalogue for the Sandbox's starting inventory");
        // One Add for each unit: an entry of "grass" with 64 makes 64 calls, each with a new item
        // carrying the catalogue's id, stack limit and icon.
        for (int i = 0; i < count; ++i)
            _inventory->Add(InventoryItem(item->Id(), item->MaxStack(), item->Icon()));
    }
    _inventory->Visualize(*view);

    _input = CreateTargetInput();

    _teamList = CreateTeamList();
    // Without a player character the team list is still made, since the bot root needs it below.
    if (CombatCharacter* player = _playerCombatCharacter.Get()) {
        ISandboxTeam* playerTeam = nullptr;
        if (_teamList->TryGetTeam(SandboxTeamType::Player, playerTeam))
            playerTeam->Add(*player);
    }

    // A local factory: it is gone when Compose returns, so the movement root has to finish with it
    // inside Initialize.
    SandboxMovementRouterFactory movementFactory(*_input);
    movementRoot->Initialize(movementFactory);

    if (BlocksRoot* blocksRoot = _blocksRoot.Get()) {
        // The touch area is passed on only under touch control; with keyboard and mouse the
        // factory gets null even if the scene has one.
        _blockRouterFactory = std::make_unique<SandboxBlockRouterFactory>(
            *_input, *_inventory, *view, *hand, _mobile ? _parts.mobileInteractiveArea : nullptr);
        blocksRoot->Initialize(*itemsList, _blockRouterFactory.get());
    }

    // The shop is optional: a scene without one still composes.
    if (ShopRoot* shopRoot = _shopRoot.Get()) {
        SandboxShopRouterFactory shopFactory(*_input, *itemsList);
        shopRoot->Initialize(*_inventory, *view, shopFactory);
    }

    SandboxInventoryRouterFactory inventoryFactory(*_input, *hand, *itemsList);
    inventoryRoot->Initialize(*_inventory, *view, inventoryFactory);

    if (CombatRoot* combatRoot = _combatRoot.Get()) {
        // Both buttons are dereferenced just below, so a scene with a combat root needs them with
        // keyboard and mouse too.
        if (!_parts.attack || !_parts.zoom)
            throw NullReferenceException("SandboxRoot needs the attack and zoom buttons for combat");
        _combatRouterFactory = std::make_unique<SandboxCombatRouterFactory>(
            *_input, *hand, _parts.attack->gameObject(), _parts.zoom->gameObject());
        combatRoot->Initialize(*_inventory, *view, *_combatRouterFactory);
    }

    if (SandboxBotRoot* botRoot = _sandboxBotRoot.Get())
        botRoot->Initialize(*_input, *_teamList);

    if (SandboxInterfaceRoot* interfaceRoot = _interfaceRoot.Get())
        interfaceRoot->Initialize(*itemsList, *_inventory, _mobile);
    // Without a team list the presenter never enters its win branch, and without block and combat
    // routers it switches neither. It does need the movement router, through which it finds out
    // whether the input is keyboard and mouse.
    if (CursorPresenter* presenter = _cursorPresenter.Get())
        presenter->Initialize(nullptr, movementRoot->MovementRouter(), nullptr, nullptr);
}

}  // namespace vg
