/*
 * Assembles the sandbox mode's scene from a level description. BuildSandboxSceneFromLevel creates
 * the blocks, the player, the windows and the HUD in an order where later pieces take pointers to
 * earlier ones, then joins them through root components on one "Roots" object. The helpers above
 * it mostly fill a Parts structure and pass it to a Setup call. The CompositionOrder made at the
 * end lists the roots in the order they are to be composed, which is not the order of their
 * creation. An item id the catalogue does not know stops the build with a DataError.
 */
#include "scenes/SandboxScene.h"

#include <algorithm>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Errors.h"
#include "engine/core/Quaternion.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Scene.h"
#include "engine/services/Assets.h"
#include "engine/services/Localization.h"
#include "game/blocks/BlocksRoot.h"
#include "game/blocks/GridSetup.h"
#include "game/blocks/dynamite/DynamiteActivateViewTarget.h"
#include "game/blocks/dynamite/DynamiteContainer.h"
#include "game/blocks/dynamite/DynamiteRoot.h"
#include "game/bots/BotNicknamesList.h"
#include "game/bots/SandboxBotRoot.h"
#include "game/combat/CombatRoot.h"
#include "game/combat/life/CombatCharacter.h"
#include "game/combat/views/HealthView.h"
#include "game/combat/views/HitMarker.h"
#include "game/content/BoxCharacter.h"
#include "game/control/input/ButtonTrackingArea.h"
#include "game/control/movement/MovementRoot.h"
#include "game/frame/audio/GameSounds.h"
#include "game/frame/audio/SoundRecipes.h"
#include "game/frame/boot/LoadingScreen.h"
#include "game/frame/components/CountView.h"
#include "game/frame/composition/CompositionOrder.h"
#include "game/frame/composition/GameLayers.h"
#include "game/items/ItemIcons.h"
#include "game/items/ItemKinds.h"
#include "game/items/ItemsList.h"
#include "game/items/dropped/DroppedItemFactory.h"
#include "game/items/inventory/InventoryRoot.h"
#include "game/items/inventory/InventoryView.h"
#include "game/items/shop/CatalogLoader.h"
#include "game/items/shop/Shop.h"
#include "game/items/shop/ShopRoot.h"
#include "game/sandbox/BlockRotation.h"
#include "game/sandbox/CoffeeBreak.h"
#include "game/sandbox/GridClear.h"
#include "game/sandbox/GridUserData.h"
#include "game/sandbox/SandboxInterface.h"
#include "game/sandbox/SandboxInterfaceRoot.h"
#include "game/sandbox/SandboxLevel.h"
#include "game/sandbox/SandboxRoot.h"
#include "game/sandbox/SandboxShopButton.h"
#include "game/services/CursorPresenter.h"
#include "game/services/IntegrationsRoot.h"
#include "game/services/InterstitialLaunch.h"
#include "game/services/LevelTimer.h"
#include "game/services/TotalTimer.h"
#include "game/skins/PersonViewRoot.h"
#include "scenes/parts/CellLayout.h"
#include "scenes/parts/CombatHud.h"
#include "scenes/parts/Crosshair.h"
#include "scenes/parts/PlayerInventory.h"
#include "scenes/parts/PlayerTemplate.h"
#include "scenes/parts/PlayerWeapons.h"
#include "scenes/parts/SandboxInterfaceCanvas.h"
#include "scenes/parts/SceneBlocks.h"
#include "scenes/parts/SceneFrame.h"
#include "scenes/parts/SceneIntegrations.h"
#include "scenes/parts/ShopWindow.h"
#include "scenes/parts/StandingTargets.h"
#include "scenes/parts/TouchControls.h"
#include "scenes/parts/VoidZone.h"

namespace vg::scenes {

namespace {

// Turns an id from the level into its catalogue item, or throws with the place of the mistake. For
// an unknown id "foo" in the third drop the message is the level's source followed by
// "drops[2].item: the catalogue has no item 'foo'". The item is returned by reference and not
// copied.
const IItem& LevelItem(const SandboxLevel& level, const ItemsList& items, const std::string& id,
                       const std::string& entry) {
    const IItem* item = nullptr;
    if (!items.TryGetItemById(id, item))
        throw DataError(level.source + ": " + entry + ".item: the catalogue has no item '" + id + "'");
    return *item;
}

// Scene objects drawn through a mesh renderer: a bed.
void PlaceProps(Scene& scene, const SandboxLevel& level) {
    // Each prop gets a transform and a renderer; no collider is added here.
    for (const SandboxProp& prop : level.props) {
        GameObject* object = scene.CreateGameObject(prop.name);
        object->transform().SetPosition(prop.at);
        object->transform().SetRotation(Quaternion::Euler(0, prop.yaw, 0));
        object->AddComponent<MeshRenderer>(prop.mesh);
    }
}

// Items lying near the start, to be walked over and collected.
void PlaceDrops(const SandboxLevel& level, const ItemsList& items, const PlayerPickUp& pickUp) {
    for (size_t i = 0; i < level.drops.size(); ++i) {
        const SandboxDrop& drop = level.drops[i];
        const IItem& item = LevelItem(level, items, drop.item, "drops[" + std::to_string(i) + "]");
        // One creator serves all the drops: it is moved to the spot first and then asked to create
        // the item, so the order of these two lines matters. After the loop it is left at the last
        // drop's position.
        pickUp.fromPosition->transform().SetPosition(drop.at);
        pickUp.fromPosition->Create(item.Id(), item.Mesh(), item.Material(), Vector3(0, 0, 0));
    }
}

// What a new player finds in the Sandbox's inventory, each id checked where the level names it.
std::vector<std::pair<std::string, int>> StartItems(const SandboxLevel& level, const ItemsList& items) {
    // The returned item is ignored; the call is made for its exception, so a bad id fails during
    // the build and under its own index. The pairs themselves go back unchanged, and an empty list
    // stays empty.
    for (size_t i = 0; i < level.startItems.size(); ++i)
        LevelItem(level, items, level.startItems[i].first, "startItems[" + std::to_string(i) + "]");
    return level.startItems;
}

// The bots' names in the interface language.
std::vector<std::string> LoadSandboxNicknames(Scene& scene) {
    std::unique_ptr<BotNicknamesList> list = BotNicknamesList::LoadFile(BotNicknamesList::DefaultPath());
    const Localization* localization = scene.Context().localization;
    // English is the fallback: it is used when the scene has no localization and for every
    // language other than Russian.
    bool russian = localization && localization->CurrentLanguage() == "Language/Russian";
    return list->Nicknames(russian ? BotNicknamesList::Language::RU : BotNicknamesList::Language::EN);
}

// The pause panel, the saved build, coffee breaks and play time.
struct SandboxPanel {
    // These point at components that belong to scene objects, so the structure owns none of them.
    // They stay null until AddSandboxPanel fills them in.
    GridClear* gridClear = nullptr;
    GridUserData* gridUserData = nullptr;
    BlockRotation* blockRotation = nullptr;
    SandboxInterface* sandboxInterface = nullptr;
    SceneIntegrations integrations;
};

// Creates the "Sandbox" object with the grid and pause components, then wires the canvas to them.
// The returned pointers are needed again later: by the interface root, by the cursor presenter
// and, for the integrations root, by the composition order.
SandboxPanel AddSandboxPanel(Scene& scene, GameServices& services, const SandboxInterfaceCanvas& sandboxHud,
                             const PlayerParts& player, Shop& shop) {
    SandboxPanel out;
    GameObject* sandbox = scene.CreateGameObject("Sandbox");
    out.gridClear = sandbox->AddComponent<GridClear>();
    out.gridUserData = sandbox->AddComponent<GridUserData>(SandboxGridSaveKey);
    SceneIntegrationsOptions integrationOptions;
    integrationOptions.level = LevelTimer::Level::Sandbox;
    // Has to come before the coffee break, which takes its interstitial launcher and its level
    // timer from the result.
    out.integrations = PlaceSceneIntegrations(scene, services, integrationOptions);
    CoffeeBreak::Parts coffee;
    coffee.interstitialLaunch = out.integrations.interstitialLaunch;
    coffee.timer = out.integrations.levelTimer;
    coffee.viewRoot = sandboxHud.coffeeBreak;
    coffee.count = sandboxHud.coffeeBreakCount;
    sandbox->AddComponent<CoffeeBreak>()->Setup(coffee);
    out.blockRotation = sandbox->AddComponent<BlockRotation>();
    SandboxInterface::Parts panel;
    panel.levelList = services.levelList;
    panel.settingPanel = sandboxHud.settingPanel;
    panel.settingButton = sandboxHud.settingButton;
    panel.menuButton = sandboxHud.menuButton;
    panel.sensitivity = sandboxHud.sensitivity;
    panel.cameraMovement = player.cameraMovement;
    // The panel has two ways out, the close button and the resume button, and both are treated
    // alike.
    panel.settingCloseButtons = {sandboxHud.closeButton, sandboxHud.resumeButton};
    panel.clearGridButton = sandboxHud.clearButton;
    panel.saveGridButton = sandboxHud.saveButton;
    panel.openShopButton = sandboxHud.shopButton;
    // The callback is stored in the panel and can be called long after this function has returned.
    // It therefore holds a Ref and looks the shop up on each call; if the shop is gone, it reports
    // "not open".
    Ref<Shop> panelShop(&shop);
    panel.toggleShop = [panelShop] {
        Shop* s = panelShop.Get();
        if (!s)
            return false;
        s->Opened() ? s->Close() : s->Open();
        // The state is read again after the toggle instead of being inverted, so the panel learns
        // what the shop really did: a closed shop that opens gives true, and one that closes gives
        // false.
        return s->Opened();
    };
    panel.gridClear = out.gridClear;
    panel.gridUserData = out.gridUserData;
    panel.gridClearDialog = sandboxHud.clearDialog;
    panel.acceptClearGridButton = sandboxHud.acceptClear;
    panel.rejectClearGridButton = sandboxHud.rejectClear;
    // The search sees only what is already in the scene, so this function has to run after
    // whatever places the loading screen.
    panel.loadingScreen = scene.FindObjectOfType<LoadingScreen>(true);
    panel.audioToggle = sandboxHud.sound;
    out.sandboxInterface = sandboxHud.hud->AddComponent<SandboxInterface>();
    out.sandboxInterface->Setup(std::move(panel));
    return out;
}

void SetupBots(Scene& scene, SandboxBotRoot& botRoot, BlocksRoot& blocksRoot, const PlayerParts& player,
               const PlayerBlockParts& building, const SandboxInterfaceCanvas& sandboxHud) {
    auto* botsCount = sandboxHud.botsCount->AddComponent<CountView>(CountView::Parts{
        sandboxHud.botsCountText, sandboxHud.botsCount, Color::White(), Color::FromRgb(255, 90, 70)});
    // The counter starts hidden; its view goes to the bot root below, along with the parent object
    // for the bots.
    sandboxHud.botsCount->SetActive(false);
    SandboxBotRoot::Parts bots;
    bots.blocksRoot = &blocksRoot;
    bots.hand = player.hand;
    bots.animation = building.animator;
    bots.botsRoot = &scene.CreateGameObject("Bots")->transform();
    bots.cameraMovement = player.cameraMovement;
    bots.layerMask = LayerMask::Of(GameLayers::Blocks);
    bots.botsCountView = botsCount;
    // Read from a file at build time, so the language in force now decides the names; a later
    // change of language does not reach this list.
    bots.nicknames = LoadSandboxNicknames(scene);
    botRoot.Setup(std::move(bots));
}

void SetupInterfaceRoot(SandboxInterfaceRoot& root, BlocksRoot& blocksRoot, const SandboxPanel& panel,
                        const SandboxInterfaceCanvas& sandboxHud, const TouchControls& touch) {
    SandboxInterfaceRoot::Parts parts;
    parts.blocksRoot = &blocksRoot;
    // The outline view is taken from the block root's own parts, so that root must have been set
    // up before this call.
    parts.outlineBlockView = blocksRoot.GetParts().outlineBlockView;
    parts.gridClear = panel.gridClear;
    parts.gridUserData = panel.gridUserData;
    parts.itemPanelButtonText = sandboxHud.itemPanelButtonText;
    parts.openInventoryButtonText = sandboxHud.openInventoryButtonText;
    parts.inventorySlotNumbers = sandboxHud.slotNumbers;
    // The drop button is optional among the touch controls. The check is needed because its game
    // object is passed on, not the button itself.
    parts.dropButton = touch.drop ? &touch.drop->gameObject() : nullptr;
    parts.blockRotation = panel.blockRotation;
    root.Setup(std::move(parts));
}

// The touch controls the mode root shows and reads when it chooses the touch input.
void TakeTouchControls(SandboxRoot::Parts& parts, const TouchControls& touch) {
    // The pointers are copied whatever the control scheme is; the caller sets parts.mobileInput
    // separately to say whether touch is in use.
    parts.mobileUi = touch.canvas;
    parts.movementJoystick = touch.joystick;
    parts.mobileInteractiveArea = touch.lookArea;
    parts.sprint = touch.sprint;
    parts.attack = touch.attack;
    parts.jump = touch.jump;
    parts.zoom = touch.zoom;
    parts.drop = touch.drop;
}

void SetupCombat(CombatRoot& combatRoot, const ItemsList& items, const PlayerParts& player,
                 const PlayerWeapons& weapons) {
    const IItem* bolt = nullptr;
    const BulletItem* crossbowBullet = nullptr;
    // Two failures share one error: the catalogue has no "bolt", or it has one that is not a
    // BulletItem. The cast is reached only after a successful lookup, and its result is assigned
    // inside the condition, so past this point crossbowBullet is not null.
    if (!items.TryGetItemById("bolt", bolt) || !(crossbowBullet = dynamic_cast<const BulletItem*>(bolt)))
        throw DataError("No bullet item 'bolt' for the Sandbox's crossbow");
    CombatRoot::Parts combat;
    combat.playerCombatCharacter = player.combat;
    combat.crossbowBullet = crossbowBullet;
    combat.combatAnimator = weapons.animator;
    combat.cameraMovement = player.cameraMovement;
    combat.spawnPoint = weapons.spawnPoint;
    combat.swordSwingSoundSource = weapons.swordSwing;
    combatRoot.Setup(combat);
}

// The pause panel, the shop and the inventory free the cursor; Esc opens the pause panel and closes it again.
CursorPresenter* AddCursorPresenter(Scene& scene, const PlayerParts& player, Shop& shop,
                                    InventoryView& inventory, SandboxInterface& sandboxInterface) {
    // Both callbacks outlive this function, so they hold a Ref. Once the interface is gone, the
    // panel counts as closed and Esc does nothing.
    Ref<SandboxInterface> settings(&sandboxInterface);
    CursorOptions cursor;
    cursor.shop = &shop;
    cursor.inventory = &inventory;
    cursor.panelOpen = [settings] { return settings && settings->PanelOpened(); };
    cursor.onEscape = [settings] {
        if (settings)
            settings->TogglePanel();
    };
    return PlaceCursorPresenter(scene, player, std::move(cursor));
}

}  // namespace

void BuildSandboxScene(Scene& scene, GameServices& services) {
    // The loaded level is a temporary that lives until the call returns, so nothing built from it
    // may keep a reference to it.
    BuildSandboxSceneFromLevel(scene, services, LoadSandboxLevel(AssetPath("levels/sandbox.json")));
}

// Builds the whole scene for any level passed in. The scene's context must carry a physics world,
// since it is dereferenced at once. Most steps use results of earlier ones, so check what a line
// reads before moving it.
void BuildSandboxSceneFromLevel(Scene& scene, GameServices& services, const SandboxLevel& level) {
    PhysicsWorld& physics = *scene.Context().physics;
    ConfigureItemLayers(physics);
    // Interface boxes in the world (a dynamite's light button) are there for taps, not to stand on.
    for (int layer = 0; layer < PhysicsLayers::Count; ++layer)
        physics.SetLayerCollision(GameLayers::UI, layer, false);

    SceneItems* items = SceneItems::Load(scene, services.items);
    // The layout is kept as a local because it is read twice: sorted for the blocks, and again
    // below to find the lowest cell.
    CellLayout layout = PaintLevelBoxes(level.boxes, level.source, *items);
    GridSetup* setup = AddSceneBlocks(scene, *items, layout.Sorted());
    GameObject* roots = scene.CreateGameObject("Roots");
    // Before the block root in the frame: with a bot-spawn item in hand the bot router takes the
    // place tap (on touch, reading it uses it up), and the block router has nothing to place.
    auto* botRoot = roots->AddComponent<SandboxBotRoot>();
    BlocksRoot* blocksRoot = AddBlocksRoot(scene, *roots, *items, *setup, level.buildArea, true);
    // Off the edge of all that can be built, or down a crater through the floor, is the void.
    int lowest = 0;
    // Starting from 0 means that a level with no cells, or with none below zero, gives 0. If the
    // deepest cell is at y = -3, the result is -3.
    for (const auto& [cell, id] : layout.Cells())
        lowest = std::min(lowest, cell.y);
    // Both corners have the same y, so the area is one layer thick. The last cell is half the size
    // minus one because cell 0 is on the positive side: a width of 64 runs from -32 to 31.
    PlaceVoid(scene, Vector3Int(-level.buildArea.x / 2, lowest, -level.buildArea.z / 2),
              Vector3Int(level.buildArea.x / 2 - 1, lowest, level.buildArea.z / 2 - 1));
    PlaceProps(scene, level);

    // A template supplied by the services wins; the one built in code is used only when there is
    // none.
    TemplatePtr playerTemplate = services.playerTemplate ? services.playerTemplate : MakePlayerTemplate();
    PlayerParts player = SpawnPlayer(scene, *playerTemplate, level.spawn, level.spawnYaw);
    player.body->gameObject().AddComponent<DynamiteActivateViewTarget>();
    auto* dynamites = scene.CreateGameObject("Dynamites")->AddComponent<DynamiteContainer>();
    TouchControlOptions options;
    options.attack = options.zoom = options.drop = true;
    options.localization = services.localization;
    // Built for every control scheme; the mode root is told further down whether to use them.
    TouchControls touch = BuildTouchControls(scene, options);
    PlaceSceneFrame(scene, services);

    auto* icons = scene.CreateGameObject("ItemIcons")->AddComponent<ItemIconsHolder>();
    // The holder sits on a scene object and owns the icons, because the inventory and the shop
    // window get only a raw pointer. A local owner would leave them with a dangling one once this
    // function returned.
    icons->icons = std::make_unique<ItemIcons>(items->Items());
    InventoryCanvas inventory =
        BuildInventoryCanvas(scene, SandboxRoot::MainInventoryCapacity, icons->icons.get());
    PlayerPickUp pickUp = AddPlayerPickUp(scene, player, MakeDroppedItemTemplate());

    // The shop sells everything for free here; F or the Shop button opens and closes it anywhere.
    auto* catalogs = scene.CreateGameObject("ShopCatalogs")->AddComponent<ShopCatalogsHolder>();
    // Kept in a holder in the scene for the same reason as the icons: the shop window is built
    // from these catalogues and goes on being used after the build.
    catalogs->catalogs = CatalogLoader::LoadFile(CatalogLoader::PathOf("sandbox"), items->Items());
    ShopWindow shop = BuildShopWindow(scene, catalogs->catalogs->All(), icons->icons.get());
    shop.canvas->AddComponent<SandboxShopButton>()->Setup(*shop.shop, *AddShopToggleButton(shop));
    // Needs the pick-up parts made above, since the drops are created through them.
    PlaceDrops(level, items->Items(), pickUp);

    PlayerBlockParts building = AddPlayerBuilding(scene, player, *blocksRoot, services.sounds);

    CombatHud hud = BuildCombatHud(scene, IsMobileInput(services.controls));
    player.combat->SetHealthView(hud.playerHealth);
    const GameSounds* sounds = services.sounds;
    // Sound is optional: without a GameSounds service the hit marker gets null for both sources
    // and is still set up with its picture.
    hud.hitMarker->Setup(*player.combat, *hud.hitMarkerPicture,
                         sounds ? sounds->AddSource(*hud.canvas, Sounds::Shoot) : nullptr,
                         sounds ? sounds->AddSource(*hud.canvas, Sounds::HitMarker) : nullptr);
    PlayerWeapons weapons = AddPlayerWeapons(player, services.sounds);
    PlaceStandingTargets(scene, level.targets, level.targetsYaw, hud, services.sounds);

    SandboxInterfaceCanvas sandboxHud =
        BuildSandboxInterfaceCanvas(scene, inventory.hotbar, inventory.openButton);
    SandboxPanel panel = AddSandboxPanel(scene, services, sandboxHud, player, *shop.shop);

    // The remaining roots are all created before the wiring starts, because the mode root's parts
    // point to many of them. The bot and block roots already exist on the same object.
    auto* sandboxRoot = roots->AddComponent<SandboxRoot>();
    auto* movementRoot = roots->AddComponent<MovementRoot>();
    auto* shopRoot = roots->AddComponent<ShopRoot>();
    auto* inventoryRoot = roots->AddComponent<InventoryRoot>();
    shopRoot->Setup(*shop.shop);
    auto* combatRoot = roots->AddComponent<CombatRoot>();
    auto* interfaceRoot = roots->AddComponent<SandboxInterfaceRoot>();
    auto* dynamiteRoot = roots->AddComponent<DynamiteRoot>();
    SetupBots(scene, *botRoot, *blocksRoot, player, building, sandboxHud);
    // Uses the panel's grid components and block rotation, so AddSandboxPanel has to have run.
    SetupInterfaceRoot(*interfaceRoot, *blocksRoot, panel, sandboxHud, touch);
    dynamiteRoot->Setup(*dynamites, *blocksRoot);
    movementRoot->Setup(*player.sprint, *player.move, *player.jump, *player.cameraMovement);
    inventoryRoot->Setup(inventory.hotbar, *pickUp.takenItemsList);
    SetupCombat(*combatRoot, items->Items(), player, weapons);
    SandboxRoot::Parts parts;
    // A pointer into the catalogue held by the scene's items, not a copy.
    parts.itemsList = &items->Items();
    parts.blocksRoot = blocksRoot;
    parts.movementRoot = movementRoot;
    parts.inventoryRoot = inventoryRoot;
    parts.shopRoot = shopRoot;
    parts.combatRoot = combatRoot;
    parts.interfaceRoot = interfaceRoot;
    parts.sandboxBotRoot = botRoot;
    parts.playerCombatCharacter = player.combat;
    parts.hand = player.hand;
    parts.inventoryView = inventory.view;
    TakeTouchControls(parts, touch);
    parts.mobileInput = IsMobileInput(services.controls);
    // Made this late because it watches the shop, the inventory and the pause panel, which must
    // all exist by now.
    parts.cursorPresenter =
        AddCursorPresenter(scene, player, *shop.shop, *inventory.view, *panel.sandboxInterface);
    parts.startItems = StartItems(level, items->Items());
    // The parts are moved from here, so anything more for the mode root has to be set above this
    // line.
    sandboxRoot->Setup(std::move(parts));
    // Receives nothing but the scene, so it belongs after the canvases and their buttons have been
    // built.
    AddButtonClickSounds(scene);
    // The mode root first: it hands the others what they build on.
    auto* personViewRoot = roots->AddComponent<PersonViewRoot>();
    personViewRoot->Setup(*player.cameraMovement, player.skinLists);
    scene.CreateGameObject("CompositionOrder")
        ->AddComponent<CompositionOrder>(std::vector<Ref<CompositeRoot>>{
            // This list sets the order, whatever the order of creation was: the bot root was
            // created first yet stands ninth, and the block root, created before the mode root,
            // follows it. A new root has to be added here as well as to the "Roots" object.
            Ref<CompositeRoot>(sandboxRoot), Ref<CompositeRoot>(blocksRoot), Ref<CompositeRoot>(movementRoot),
            Ref<CompositeRoot>(shopRoot), Ref<CompositeRoot>(inventoryRoot), Ref<CompositeRoot>(combatRoot),
            Ref<CompositeRoot>(interfaceRoot), Ref<CompositeRoot>(dynamiteRoot), Ref<CompositeRoot>(botRoot),
            Ref<CompositeRoot>(panel.integrations.root), Ref<CompositeRoot>(personViewRoot)});
}

}  // namespace vg::scenes
