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

void BuildHouse(CellLayout& blocks, Vector3Int at) {
    const int w = 8, d = 7, h = 4;
    blocks.Fill(at + Vector3Int{0, 1, 0}, at + Vector3Int{w - 1, h, d - 1}, "stone");
    blocks.Fill(at + Vector3Int{1, 1, 1}, at + Vector3Int{w - 2, h, d - 2}, "");
    blocks.Fill(at + Vector3Int{1, 0, 1}, at + Vector3Int{w - 2, 0, d - 2}, "planks");
    // A doorway facing the camera and glass windows along the sides.
    blocks.Fill(at + Vector3Int{3, 1, 0}, at + Vector3Int{4, 2, 0}, "");
    for (int x : {1, 2, 5, 6})
        blocks.Set(at + Vector3Int{x, 2, 0}, "glass");
    for (int z : {2, 4}) {
        blocks.Fill(at + Vector3Int{0, 2, z}, at + Vector3Int{0, 3, z}, "glass");
        blocks.Fill(at + Vector3Int{w - 1, 2, z}, at + Vector3Int{w - 1, 3, z}, "glass");
    }
    // A planks roof stepping in, one course over the walls.
    for (int step = 0; step < 3; ++step)
        blocks.Fill(at + Vector3Int{-1 + step, h + 1 + step, -1 + step},
                    at + Vector3Int{w - step, h + 1 + step, d - step}, "planks");
    blocks.Fill(at + Vector3Int{0, h + 1, 0}, at + Vector3Int{w - 1, h + 2, d - 1}, "planks");
    blocks.Fill(at + Vector3Int{1, h + 1, 1}, at + Vector3Int{w - 2, h + 2, d - 2}, "");
}

void BuildTree(CellLayout& blocks, Vector3Int at, int height) {
    blocks.Fill(at + Vector3Int{-2, height - 1, -2}, at + Vector3Int{2, height, 2}, "leaves");
    blocks.Fill(at + Vector3Int{-1, height + 1, -1}, at + Vector3Int{1, height + 1, 1}, "leaves");
    blocks.Set(at + Vector3Int{0, height + 2, 0}, "leaves");
    for (Vector3Int corner :
         {Vector3Int{-2, height, -2}, Vector3Int{2, height, 2}, Vector3Int{2, height, -2}})
        blocks.Set(at + corner, "");
    blocks.Fill(at + Vector3Int{0, 1, 0}, at + Vector3Int{0, height, 0}, "log");
}

void BuildBlocks(CellLayout& blocks) {
    const int half = 48;
    blocks.Fill({-half, -1, -half}, {half - 1, -1, half - 1}, "dirt");
    blocks.Fill({-half, 0, -half}, {half - 1, 0, half - 1}, "grass");

    BuildHouse(blocks, {2, 0, 4});

    // A sandy patch with a stepped pyramid.
    blocks.Fill({-17, 0, -3}, {-6, 0, 8}, "sand");
    for (int level = 0; level < 4; ++level)
        blocks.Fill({-15 + level, 1 + level, -1 + level}, {-9 - level, 1 + level, 5 - level}, "sandstone");

    // A planks platform on log posts, reached by a stone stair.
    for (Vector3Int post :
         {Vector3Int{-4, 0, 15}, Vector3Int{1, 0, 15}, Vector3Int{-4, 0, 19}, Vector3Int{1, 0, 19}})
        blocks.Fill(post + Vector3Int{0, 1, 0}, post + Vector3Int{0, 3, 0}, "log");
    blocks.Fill({-5, 4, 14}, {2, 4, 20}, "planks");
    for (int step = 0; step < 4; ++step)
        blocks.Fill({3 + step, 1, 16}, {3 + step, 4 - step, 17}, "cobblestone");

    // A glass display case on a stone plinth, and coloured wool for the team colours.
    blocks.Fill({-3, 1, -6}, {-1, 1, -4}, "stone");
    blocks.Fill({-3, 2, -6}, {-1, 4, -4}, "glass");
    blocks.Set({-2, 2, -5}, "gold_block");
    const char* wool[] = {"wool_red", "wool_blue", "wool_yellow", "wool_green"};
    for (int i = 0; i < 4; ++i)
        blocks.Fill({13 + i * 2, 1, -8}, {13 + i * 2, 1 + i, -8}, wool[i]);

    BuildTree(blocks, {14, 0, 3}, 5);
    BuildTree(blocks, {-20, 0, 16}, 6);
    BuildTree(blocks, {22, 0, 20}, 4);
    blocks.Fill({18, 1, 10}, {19, 2, 11}, "obsidian");
    blocks.Set({8, 1, -3}, "dynamite");
}

// The bots' names in the interface language.
std::vector<std::string> LoadSandboxNicknames(Scene& scene) {
    std::unique_ptr<BotNicknamesList> list = BotNicknamesList::LoadFile(BotNicknamesList::DefaultPath());
    const Localization* localization = scene.Context().localization;
    bool russian = localization && localization->CurrentLanguage() == "Language/Russian";
    return list->Nicknames(russian ? BotNicknamesList::Language::RU : BotNicknamesList::Language::EN);
}

}  // namespace

// What a new player finds in the Sandbox: building blocks and dynamite in the hotbar, a pick, a
// sword and a crossbow, with a stack of bolts in the inventory.
std::vector<std::pair<std::string, int>> StartItems() {
    return {{"grass", 64},    {"stone", 64},     {"planks", 64},     {"glass", 64},   {"log", 64},
            {"dynamite", 16}, {"pick_stone", 1}, {"sword_stone", 1}, {"crossbow", 1}, {"bolt", 32}};
}

void BuildSandboxScene(Scene& scene, GameServices& services) {
    PhysicsWorld& physics = *scene.Context().physics;
    ConfigureItemLayers(physics);
    // Interface boxes in the world (a dynamite's light button) are there for taps, not to stand on.
    for (int layer = 0; layer < PhysicsLayers::Count; ++layer)
        physics.SetLayerCollision(GameLayers::UI, layer, false);

    CellLayout layout;
    BuildBlocks(layout);
    BuildShootingRange(layout);
    SceneItems* items = SceneItems::Load(scene, services.items);
    GridSetup* setup = AddSceneBlocks(scene, *items, layout.Sorted());
    GameObject* roots = scene.CreateGameObject("Roots");
    // Before the block root in the frame: with a bot-spawn item in hand the bot router takes the
    // place tap (on touch, reading it uses it up), and the block router has nothing to place.
    auto* botRoot = roots->AddComponent<SandboxBotRoot>();
    const Vector3Int buildArea(200, 100, 200);
    BlocksRoot* blocksRoot = AddBlocksRoot(scene, *roots, *items, *setup, buildArea, true);
    // Off the edge of all that can be built, or down a crater through the floor, is the void.
    int lowest = 0;
    for (const auto& [cell, id] : layout.Cells())
        lowest = std::min(lowest, cell.y);
    PlaceVoid(scene, Vector3Int(-buildArea.x / 2, lowest, -buildArea.z / 2),
              Vector3Int(buildArea.x / 2 - 1, lowest, buildArea.z / 2 - 1));

    // A scene object drawn through a mesh renderer: a bed.
    GameObject* bed = scene.CreateGameObject("Bed");
    bed->transform().SetPosition({-7.5f, 1.5f, -4.5f});
    bed->transform().SetRotation(Quaternion::Euler(0, 90, 0));
    bed->AddComponent<MeshRenderer>("bed");
    TemplatePtr playerTemplate = services.playerTemplate ? services.playerTemplate : MakePlayerTemplate();
    PlayerParts player = SpawnPlayer(scene, *playerTemplate, {-4.5f, 1.0f, -8.5f}, 25);
    player.body->gameObject().AddComponent<DynamiteActivateViewTarget>();
    auto* dynamites = scene.CreateGameObject("Dynamites")->AddComponent<DynamiteContainer>();
    TouchControlOptions options;
    options.attack = options.zoom = options.drop = true;
    options.localization = services.localization;
    TouchControls touch = BuildTouchControls(scene, options);
    PlaceSceneFrame(scene, services);

    auto* icons = scene.CreateGameObject("ItemIcons")->AddComponent<ItemIconsHolder>();
    icons->icons = std::make_unique<ItemIcons>(items->Items());
    InventoryCanvas inventory =
        BuildInventoryCanvas(scene, SandboxRoot::MainInventoryCapacity, icons->icons.get());
    PlayerPickUp pickUp = AddPlayerPickUp(scene, player, MakeDroppedItemTemplate());

    // The shop sells everything for free here; F or the Shop button opens and closes it anywhere.
    auto* catalogs = scene.CreateGameObject("ShopCatalogs")->AddComponent<ShopCatalogsHolder>();
    catalogs->catalogs = CatalogLoader::LoadFile(CatalogLoader::PathOf("sandbox"), items->Items());
    ShopWindow shop = BuildShopWindow(scene, catalogs->catalogs->All(), icons->icons.get());
    shop.canvas->AddComponent<SandboxShopButton>()->Setup(*shop.shop, *AddShopToggleButton(shop));

    // A few items lying near the start, to be walked over and collected.
    const std::pair<const char*, Vector3> drops[] = {{"sword_diamond", {-1.5f, 1.2f, -9.0f}},
                                                     {"diamond", {0.5f, 1.2f, -8.0f}},
                                                     {"gold", {-0.5f, 1.2f, -10.0f}},
                                                     {"planks", {1.5f, 1.2f, -9.5f}}};
    for (const auto& [id, at] : drops) {
        const IItem* item = nullptr;
        if (!items->Items().TryGetItemById(id, item))
            throw DataError(std::string("No item '") + id + "' for the Sandbox's dropped items");
        pickUp.fromPosition->transform().SetPosition(at);
        pickUp.fromPosition->Create(item->Id(), item->Mesh(), item->Material(), Vector3(0, 0, 0));
    }

    PlayerBlockParts building = AddPlayerBuilding(scene, player, *blocksRoot, services.sounds);

    CombatHud hud = BuildCombatHud(scene);
    player.combat->SetHealthView(hud.playerHealth);
    const GameSounds* sounds = services.sounds;
    hud.hitMarker->Setup(*player.combat, *hud.hitMarkerPicture,
                         sounds ? sounds->AddSource(*hud.canvas, Sounds::Shoot) : nullptr,
                         sounds ? sounds->AddSource(*hud.canvas, Sounds::HitMarker) : nullptr);
    PlayerWeapons weapons = AddPlayerWeapons(player, services.sounds);
    PlaceStandingTargets(scene, ShootingRangeTargets(), 180, hud, services.sounds);

    // The pause panel, the saved build, coffee breaks and play time.
    SandboxInterfaceCanvas sandboxHud =
        BuildSandboxInterfaceCanvas(scene, inventory.hotbar, inventory.openButton);
    GameObject* sandbox = scene.CreateGameObject("Sandbox");
    auto* gridClear = sandbox->AddComponent<GridClear>();
    auto* gridUserData = sandbox->AddComponent<GridUserData>(SandboxGridSaveKey);
    SceneIntegrationsOptions integrationOptions;
    integrationOptions.level = LevelTimer::Level::Sandbox;
    SceneIntegrations integrations = PlaceSceneIntegrations(scene, services, integrationOptions);
    CoffeeBreak::Parts coffee;
    coffee.interstitialLaunch = integrations.interstitialLaunch;
    coffee.timer = integrations.levelTimer;
    coffee.viewRoot = sandboxHud.coffeeBreak;
    coffee.count = sandboxHud.coffeeBreakCount;
    sandbox->AddComponent<CoffeeBreak>()->Setup(coffee);
    auto* blockRotation = sandbox->AddComponent<BlockRotation>();
    SandboxInterface::Parts panel;
    panel.levelList = services.levelList;
    panel.settingPanel = sandboxHud.settingPanel;
    panel.settingButton = sandboxHud.settingButton;
    panel.menuButton = sandboxHud.menuButton;
    panel.sensitivity = sandboxHud.sensitivity;
    panel.cameraMovement = player.cameraMovement;
    panel.settingCloseButtons = {sandboxHud.closeButton, sandboxHud.resumeButton};
    panel.clearGridButton = sandboxHud.clearButton;
    panel.saveGridButton = sandboxHud.saveButton;
    panel.openShopButton = sandboxHud.shopButton;
    Ref<Shop> panelShop(shop.shop);
    panel.toggleShop = [panelShop] {
        Shop* s = panelShop.Get();
        if (!s)
            return false;
        s->Opened() ? s->Close() : s->Open();
        return s->Opened();
    };
    panel.gridClear = gridClear;
    panel.gridUserData = gridUserData;
    panel.gridClearDialog = sandboxHud.clearDialog;
    panel.acceptClearGridButton = sandboxHud.acceptClear;
    panel.rejectClearGridButton = sandboxHud.rejectClear;
    panel.loadingScreen = scene.FindObjectOfType<LoadingScreen>(true);
    panel.audioToggle = sandboxHud.sound;
    auto* sandboxInterface = sandboxHud.hud->AddComponent<SandboxInterface>();
    sandboxInterface->Setup(std::move(panel));

    auto* sandboxRoot = roots->AddComponent<SandboxRoot>();
    auto* movementRoot = roots->AddComponent<MovementRoot>();
    auto* shopRoot = roots->AddComponent<ShopRoot>();
    auto* inventoryRoot = roots->AddComponent<InventoryRoot>();
    shopRoot->Setup(*shop.shop);
    auto* combatRoot = roots->AddComponent<CombatRoot>();
    auto* interfaceRoot = roots->AddComponent<SandboxInterfaceRoot>();
    auto* dynamiteRoot = roots->AddComponent<DynamiteRoot>();
    auto* botsCount = sandboxHud.botsCount->AddComponent<CountView>(CountView::Parts{
        sandboxHud.botsCountText, sandboxHud.botsCount, Color::White(), Color::FromRgb(255, 90, 70)});
    sandboxHud.botsCount->SetActive(false);
    SandboxBotRoot::Parts bots;
    bots.blocksRoot = blocksRoot;
    bots.hand = player.hand;
    bots.animation = building.animator;
    bots.botsRoot = &scene.CreateGameObject("Bots")->transform();
    bots.cameraMovement = player.cameraMovement;
    bots.layerMask = LayerMask::Of(GameLayers::Blocks);
    bots.botsCountView = botsCount;
    bots.nicknames = LoadSandboxNicknames(scene);
    botRoot->Setup(std::move(bots));
    SandboxInterfaceRoot::Parts interfaceParts;
    interfaceParts.blocksRoot = blocksRoot;
    interfaceParts.outlineBlockView = blocksRoot->GetParts().outlineBlockView;
    interfaceParts.gridClear = gridClear;
    interfaceParts.gridUserData = gridUserData;
    interfaceParts.itemPanelButtonText = sandboxHud.itemPanelButtonText;
    interfaceParts.openInventoryButtonText = sandboxHud.openInventoryButtonText;
    interfaceParts.inventorySlotNumbers = sandboxHud.slotNumbers;
    interfaceParts.dropButton = touch.drop ? &touch.drop->gameObject() : nullptr;
    interfaceParts.blockRotation = blockRotation;
    interfaceRoot->Setup(std::move(interfaceParts));
    dynamiteRoot->Setup(*dynamites, *blocksRoot);
    movementRoot->Setup(*player.sprint, *player.move, *player.jump, *player.cameraMovement);
    inventoryRoot->Setup(inventory.hotbar, *pickUp.takenItemsList);
    const IItem* bolt = nullptr;
    const BulletItem* crossbowBullet = nullptr;
    if (!items->Items().TryGetItemById("bolt", bolt) ||
        !(crossbowBullet = dynamic_cast<const BulletItem*>(bolt)))
        throw DataError("No bullet item 'bolt' for the Sandbox's crossbow");
    CombatRoot::Parts combat;
    combat.playerCombatCharacter = player.combat;
    combat.crossbowBullet = crossbowBullet;
    combat.combatAnimator = weapons.animator;
    combat.cameraMovement = player.cameraMovement;
    combat.spawnPoint = weapons.spawnPoint;
    combat.swordSwingSoundSource = weapons.swordSwing;
    combatRoot->Setup(combat);
    SandboxRoot::Parts parts;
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
    parts.mobileUi = touch.canvas;
    parts.movementJoystick = touch.joystick;
    parts.mobileInteractiveArea = touch.lookArea;
    parts.sprint = touch.sprint;
    parts.attack = touch.attack;
    parts.jump = touch.jump;
    parts.zoom = touch.zoom;
    parts.drop = touch.drop;
    parts.mobileInput = IsMobileInput(services.controls);
    {
        Ref<SandboxInterface> settings(sandboxInterface);
        CursorOptions cursor;
        cursor.shop = shop.shop;
        cursor.inventory = inventory.view;
        cursor.panelOpen = [settings] { return settings && settings->PanelOpened(); };
        // Esc opens the pause panel and closes it again.
        cursor.onEscape = [settings] {
            if (settings)
                settings->TogglePanel();
        };
        parts.cursorPresenter = PlaceCursorPresenter(scene, player, std::move(cursor));
    }
    parts.startItems = StartItems();
    sandboxRoot->Setup(std::move(parts));
    AddButtonClickSounds(scene);
    // The mode root first: it hands the others what they build on.
    auto* personViewRoot = roots->AddComponent<PersonViewRoot>();
    personViewRoot->Setup(*player.cameraMovement, player.skinLists);
    scene.CreateGameObject("CompositionOrder")
        ->AddComponent<CompositionOrder>(std::vector<Ref<CompositeRoot>>{
            Ref<CompositeRoot>(sandboxRoot), Ref<CompositeRoot>(blocksRoot), Ref<CompositeRoot>(movementRoot),
            Ref<CompositeRoot>(shopRoot), Ref<CompositeRoot>(inventoryRoot), Ref<CompositeRoot>(combatRoot),
            Ref<CompositeRoot>(interfaceRoot), Ref<CompositeRoot>(dynamiteRoot), Ref<CompositeRoot>(botRoot),
            Ref<CompositeRoot>(integrations.root), Ref<CompositeRoot>(personViewRoot)});
}

}  // namespace vg::scenes
