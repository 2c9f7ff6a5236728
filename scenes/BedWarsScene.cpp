/*
 * Turns a BedWars layout into a populated scene: grid blocks and beds, the player, shop areas,
 * generators, paths, the void, the bots and the screen. BuildBedWarsScene runs from top to bottom
 * and later steps take pointers that earlier ones made, so the order of its blocks matters. The
 * helpers above it place one kind of object and hand back what must be wired later. Two lists
 * carry much of that wiring: teams, kept in layout order so that indexes match, and islands, which
 * ties ids to objects. The collected parts then go to the roots, and a CompositionOrder fixes
 * which is composed first.
 */
#include "scenes/BedWarsScene.h"

#include <cmath>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Errors.h"
#include "engine/core/Quaternion.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Scene.h"
#include "engine/services/Assets.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiBuilder.h"
#include "game/bedwars/BedWarsBotRoot.h"
#include "game/bedwars/BedWarsLayout.h"
#include "game/bedwars/BedWarsRoot.h"
#include "game/bedwars/BedWarsTeam.h"
#include "game/bedwars/BedWarsTeamsView.h"
#include "game/bedwars/BedWarsUserInterface.h"
#include "game/bedwars/LosePanel.h"
#include "game/blocks/Block.h"
#include "game/blocks/BlockAnimator.h"
#include "game/blocks/GridSetup.h"
#include "game/bots/BedWarsBot.h"
#include "game/bots/PathPart.h"
#include "game/bots/PredefinedPathObject.h"
#include "game/combat/life/CombatCharacter.h"
#include "game/combat/life/DeathZone.h"
#include "game/combat/views/CombatAnimator.h"
#include "game/combat/views/HealthView.h"
#include "game/content/BoxCharacter.h"
#include "game/control/camera/CameraMovement.h"
#include "game/control/input/ButtonTrackingArea.h"
#include "game/frame/boot/LoadingScreen.h"
#include "game/frame/components/FaceToCamera.h"
#include "game/frame/composition/CompositionOrder.h"
#include "game/frame/composition/GameLayers.h"
#include "game/items/ItemIcons.h"
#include "game/items/ItemKinds.h"
#include "game/items/ItemsList.h"
#include "game/items/dropped/DroppedItemFactory.h"
#include "game/items/generators/ResourceGenerator.h"
#include "game/items/inventory/InventoryView.h"
#include "game/items/shop/CatalogLoader.h"
#include "game/items/shop/Shop.h"
#include "game/items/shop/ShopTrigger.h"
#include "game/services/CursorPresenter.h"
#include "game/services/IntegrationsRoot.h"
#include "game/services/LevelTimer.h"
#include "game/skins/PersonViewRoot.h"
#include "scenes/parts/BedWarsBotBody.h"
#include "scenes/parts/BedWarsInterfaceCanvas.h"
#include "scenes/parts/CellLayout.h"
#include "scenes/parts/CombatHud.h"
#include "scenes/parts/Crosshair.h"
#include "scenes/parts/PlayerCombat.h"
#include "scenes/parts/PlayerInventory.h"
#include "scenes/parts/PlayerTemplate.h"
#include "scenes/parts/PlayerWeapons.h"
#include "scenes/parts/SceneBlocks.h"
#include "scenes/parts/SceneFrame.h"
#include "scenes/parts/SceneIntegrations.h"
#include "scenes/parts/ShopWindow.h"
#include "scenes/parts/TouchControls.h"

namespace vg::scenes {

namespace {

// Blocks may be placed in this box around the origin: the map and room to bridge above and below.
const Vector3Int BlockArea{160, 80, 160};
constexpr float ShopAreaSize = 3;

// The position is in world space even when a parent is given, so map coordinates can be used
// unchanged for children such as an island's spawn point. A caller that wants an offset from the
// parent sets the local position afterwards, as PlaceBed does for the model.
GameObject* Node(Scene& scene, const std::string& name, Vector3 position, Transform* parent = nullptr) {
    GameObject* node = scene.CreateGameObject(name, parent);
    node->transform().SetPosition(position);
    return node;
}

// The size is applied as the cube's local scale, so the parents passed in must stay unscaled for
// sizes and offsets to keep world units. No collider is added here: the box is for looks.
MeshRenderer* Box(Scene& scene, const std::string& name, Transform* parent, Vector3 localPosition,
                  Vector3 size, Color color) {
    GameObject* box = scene.CreateGameObject(name, parent);
    box->transform().SetLocalPosition(localPosition);
    box->transform().SetLocalScale(size);
    return box->AddComponent<MeshRenderer>("cube", "", color);
}

// A team's bed: a grid block over two cells along +z in the team's colour. Its own box makes it
// solid; when the block breaks, its object goes and the team has no bed.
GameObject* PlaceBed(Scene& scene, GridSetup& setup, const IBlock& bedItem, const BedWarsTeamLayout& team) {
    // The object stands at the cell's lower corner, not its centre, so the collider and model are
    // offset by half their extents: a bed at (10, 5, 20) gets a collider from (10, 5, 20) to (11,
    // 5.6, 22).
    GameObject* bed = Node(scene, "Bed " + team.name, team.bed.ToVector3());
    bed->SetLayer(GameLayers::Blocks);
    auto* box = bed->AddComponent<BoxCollider>();
    box->SetCenter(Vector3(0.5f, 0.3f, 1.0f));
    box->SetSize(Vector3(1.0f, 0.6f, 2.0f));
    // The zero world position is replaced at once by the local one, which centres the model over
    // the bed's two cells.
    GameObject* model = Node(scene, "Model", Vector3(), &bed->transform());
    model->transform().SetLocalPosition(Vector3(0.5f, 0.5f, 1.0f));
    model->AddComponent<MeshRenderer>("bed");
    // The blanket in the team's colour over the bed's own.
    Box(scene, "Blanket", &model->transform(), Vector3(0, -0.02f, -0.275f), Vector3(1.02f, 0.2f, 1.47f),
        team.color);
    setup.AddBlock(bed->AddComponent<Block>(Vector3Int(1, 1, 2), &bedItem));
    return bed;
}

// Tints a generator's rim, marker and delay text by item id. An id without a colour of its own
// falls back to light grey, so a new resource still shows without an entry here.
Color GeneratorColor(const std::string& item) {
    if (item == "gold")
        return Color::FromRgb(240, 200, 60);
    if (item == "diamond")
        return Color::FromRgb(90, 220, 230);
    if (item == "emerald")
        return Color::FromRgb(60, 210, 110);
    return Color::FromRgb(210, 210, 215);
}

// Builds one island's generators. The string where is the island's place in the map and serves the
// error text: with "teams[0]" and an unknown item in the third generator, the message names
// teams[0].generators[2]. The objects are left without a parent, and BuildBedWarsScene relies on
// that when it reads the middle island's children.
void PlaceGenerators(Scene& scene, const BedWarsLayout& layout, const std::string& where,
                     const BedWarsIsland& island, const ItemsList& items, const TemplatePtr& dropped,
                     GameObject* camera) {
    for (size_t i = 0; i < island.generators.size(); ++i) {
        const BedWarsGenerator& g = island.generators[i];
        const IItem* item = nullptr;
        if (!items.TryGetItemById(g.item, item))
            throw DataError(layout.source + ": " + where + ".generators[" + std::to_string(i) +
                            "]: no item \"" + g.item + "\" in the catalogue");
        GameObject* object = Node(scene, "Generator " + g.item, g.at);
        // Found by the bots that come to gather: a box on the interface layer, which meets nothing.
        object->SetLayer(GameLayers::UI);
        object->AddComponent<BoxCollider>()->SetSize(Vector3(0.5f, 0.5f, 0.5f));
        auto* factory = object->AddComponent<DroppedItemFactory>();
        factory->Setup(dropped, nullptr, 2);
        // A plate on the floor in the resource's colour, and a marker floating over it.
        Color color = GeneratorColor(g.item);
        // Offset from the generator's height down to the floor of its cell, zero or negative: at y
        // 5.5 it is 5 - 5.5 = -0.5. The plate, 0.06 high and centred 0.03 above that, then spans
        // world heights 5.0 to 5.06, so it rests on the floor wherever in the cell the map puts
        // the point.
        float floor = std::floor(g.at.y) - g.at.y;
        Box(scene, "Plate", &object->transform(), Vector3(0, floor + 0.03f, 0), Vector3(0.96f, 0.06f, 0.96f),
            Color::FromRgb(50, 50, 56));
        Box(scene, "Rim", &object->transform(), Vector3(0, floor + 0.065f, 0), Vector3(0.7f, 0.02f, 0.7f),
            color);
        Box(scene, "Marker", &object->transform(), Vector3(0, floor + 1.45f, 0), Vector3(0.22f, 0.22f, 0.22f),
            color);
        // The canvas measures 100 by 50 units, so the scale of 0.01 makes it 1 by 0.5 in the
        // world. Position and scale are set after parenting and count from the generator.
        Canvas* label = ui::CreateWorldCanvas(scene, "GeneratorLabel", Vector2(100, 50));
        label->transform().SetParent(&object->transform(), false);
        label->transform().SetLocalPosition(Vector3(0, floor + 1.9f, 0));
        label->transform().SetLocalScale(Vector3(0.01f, 0.01f, 0.01f));
        label->gameObject().AddComponent<FaceToCamera>(camera, false);
        Text* text = ui::CreateText("Delay", label->gameObject(), "", 36);
        text->GetRectTransform()->Stretch();
        text->SetAlignment(TextAnchor::MiddleCenter);
        text->SetColor(color);
        text->SetRaycastTarget(false);
        object->AddComponent<ResourceGenerator>()->Setup({item, factory, g.interval, g.capacity, text});
    }
}

// A shop area: the volume that offers the shop while the player stands in it, and its keeper.
ShopTrigger* PlaceShopArea(Scene& scene, const BedWarsTeamLayout& team, Shop& shop, Button& openButton) {
    // The map's shop point is the centre of the volume, which with an edge of 3 reaches 1.5 above
    // and below it.
    GameObject* area = Node(scene, "ShopArea " + team.name, team.shop);
    area->SetLayer(GameLayers::Triggers);
    auto* volume = area->AddComponent<BoxCollider>();
    volume->SetIsTrigger(true);
    volume->SetSize(Vector3(ShopAreaSize, ShopAreaSize, ShopAreaSize));
    auto* trigger = area->AddComponent<ShopTrigger>();
    trigger->Setup(shop, openButton);
    BoxCharacterLook keeper;
    keeper.shirt = Color::FromRgb(70, 140, 90);
    keeper.trousers = Color::FromRgb(60, 50, 40);
    // The keeper is lowered from the volume's centre by 3 * 0.5 - 0.5 = 1, which is 0.5 above the
    // volume's bottom face. It is built without the area as its parent, so a change to the area's
    // position alone would leave it behind.
    BoxCharacterParts body = BoxCharacter::Build(
        scene, "Shopkeeper " + team.name, team.shop - Vector3(0, ShopAreaSize * 0.5f - 0.5f, 0), keeper);
    body.root->SetRotation(Quaternion::Euler(0, team.keeperYaw, 0));
    return trigger;
}

// The routes between islands as predefined path objects; a run towards -x or -z becomes one part
// per waypoint, since a part runs only towards +x or +z.
void PlacePaths(Scene& scene, const BedWarsLayout& layout,
                const std::vector<std::pair<std::string, GameObject*>>& islands,
                std::vector<PredefinedPathObject*>& out) {
    // Resolves an island id by linear search. The first match wins, so ids must be unique, and an
    // unknown id stops the build.
    auto find = [&](const std::string& id) {
        for (const auto& [name, object] : islands)
            if (name == id)
                return object;
        throw DataError(layout.source + ": no island has the id \"" + id + "\"");
    };
    GameObject* parent = scene.CreateGameObject("Paths");
    for (const BedWarsPath& path : layout.paths) {
        GameObject* object =
            scene.CreateGameObject("Path " + path.from + "-" + path.to, &parent->transform());
        std::vector<PathPart> parts;
        for (const BedWarsPathRun& run : path.runs) {
            // A length of zero takes this branch too and gives a single part of length 0.
            if (run.length >= 0) {
                GameObject* start = Node(scene, "Start", run.start.ToVector3(), &object->transform());
                parts.emplace_back(start, run.length, run.alongZ);
                continue;
            }
            // A negative run is walked cell by cell with both ends included: length -3 from x = 10
            // takes i from 0 to 3 and gives four parts, at x 10, 9, 8 and 7, each of length 0. The
            // parts keep the order of travel.
            for (int i = 0; i <= -run.length; ++i) {
                Vector3Int cell = run.start - (run.alongZ ? Vector3Int(0, 0, i) : Vector3Int(i, 0, 0));
                GameObject* start = Node(scene, "Step", cell.ToVector3(), &object->transform());
                parts.emplace_back(start, 0, run.alongZ);
            }
        }
        auto* route = object->AddComponent<PredefinedPathObject>();
        route->Setup(std::move(parts), find(path.from), find(path.to));
        out.push_back(route);
    }
}

}  // namespace

void BuildBedWarsScene(Scene& scene, GameServices& services, const BedWarsSceneOptions& options) {
    BuildBedWarsScene(scene, services, LoadBedWarsLayout(AssetPath("levels/bedwars.json")), options);
}

void BuildBedWarsScene(Scene& scene, GameServices& services, const BedWarsLayout& layout,
                       const BedWarsSceneOptions& options) {
    PhysicsWorld& physics = *scene.Context().physics;
    ConfigureItemLayers(physics);
    // Turns off collision between the UI layer and each layer, itself included, so that the
    // generators' boxes push nothing. It follows ConfigureItemLayers, so for these pairs this
    // setting overrides what that call may have set.
    for (int layer = 0; layer < PhysicsLayers::Count; ++layer)
        physics.SetLayerCollision(GameLayers::UI, layer, false);
    PlaceSceneFrame(scene, services);

    // Blocks: the islands from the map, and the beds as blocks of the grid.
    SceneItems* items = SceneItems::Load(scene, services.items);
    // A reference into the SceneItems. Its address goes to the match root at the end, so the items
    // must live as long as that root.
    ItemsList& itemsList = items->Items();
    CellLayout cells = PaintLevelBoxes(layout.boxes, layout.source, *items);
    const IBlock& bedItem = items->BlockKind("bed");
    for (size_t i = 0; i < layout.teams.size(); ++i) {
        // A bed fills its own cell and the next one along z, so both must be free: a bed at (10,
        // 5, 20) needs (10, 5, 20) and (10, 5, 21). The check runs before the grid is made, so a
        // bad map stops the build with the team's entry in the message.
        Vector3Int bed = layout.teams[i].bed;
        if (cells.Cells().contains(bed) || cells.Cells().contains(bed + Vector3Int(0, 0, 1)))
            throw DataError(layout.source + ": teams[" + std::to_string(i) +
                            "].bed: its cells are taken by the map's blocks");
    }
    GridSetup* setup = AddSceneBlocks(scene, *items, cells.Sorted());
    BlocksRoot::Parts blockParts = MakeBlockWorldParts(scene, *items, *setup, BlockArea, true);

    // The player on the first team's island.
    const BedWarsTeamLayout& home = layout.teams[0];
    // Team 0 is the player's, so the layout must hold at least one team. The bot loop starts at 1
    // for the same reason, which makes bots[0] the bot of teams[1].
    PlayerParts player = SpawnPlayer(scene, *services.playerTemplate, home.spawn, home.spawnYaw);
    player.player->AddComponent<ShopTriggerTarget>();
    // The generator labels turn towards this camera. The player's own is preferred, and the object
    // named MainCamera is looked up when the player has none.
    GameObject* camera = player.camera ? &player.camera->gameObject() : scene.Find("MainCamera");
    TouchControlOptions touchOptions;
    touchOptions.attack = touchOptions.zoom = touchOptions.drop = true;
    TouchControls touch = BuildTouchControls(scene, touchOptions);

    // A scene component owns the icons because the inventory and the shop window get a bare
    // pointer to them; the owner has to live as long as they do.
    auto* icons = scene.CreateGameObject("ItemIcons")->AddComponent<ItemIconsHolder>();
    icons->icons = std::make_unique<ItemIcons>(itemsList);
    InventoryCanvas inventory =
        BuildInventoryCanvas(scene, BedWarsRoot::MainInventoryCapacity, icons->icons.get());
    PlayerPickUp pickUp = AddPlayerPickUp(scene, player, MakeDroppedItemTemplate());
    PlayerBlockParts building = AddPlayerBuilding(scene, player, blockParts, services.sounds);
    CombatHud hud = BuildCombatHud(scene, IsMobileInput(services.controls));
    player.combat->SetHealthView(hud.playerHealth);
    PlayerWeapons weapons = AddPlayerWeapons(player, services.sounds);

    // The shop window, offered by each island's shop area.
    auto* catalogs = scene.CreateGameObject("ShopCatalogs")->AddComponent<ShopCatalogsHolder>();
    catalogs->catalogs = CatalogLoader::LoadFile(CatalogLoader::PathOf("bedwars"), itemsList);
    ShopWindow shop = BuildShopWindow(scene, catalogs->catalogs->All(), icons->icons.get());
    Button* openShop = AddShopAreaButton(shop);

    // Islands: each team's with its bed, spawn point, shop area and generators; the others.
    TemplatePtr dropped = MakeDroppedItemTemplate();
    // Ids paired with island objects. The team, side and middle islands all go in, and PlacePaths
    // resolves its ends here, so the list must be complete before the paths are placed.
    std::vector<std::pair<std::string, GameObject*>> islands;
    std::vector<BedWarsTeam*> teams;
    std::vector<ShopTrigger*> shopTriggers;
    std::vector<std::string> teamNames;
    std::vector<Color> teamColors;
    // teams, teamNames, teamColors and shopTriggers are filled in layout order, so one index means
    // the same team in each. The team panels are paired with teams by that index further down.
    for (size_t i = 0; i < layout.teams.size(); ++i) {
        const BedWarsTeamLayout& t = layout.teams[i];
        GameObject* island = Node(scene, "Island " + t.name, t.island.point);
        // The spawn point lies half the player's height above the map's spawn, whereas SpawnPlayer
        // and BuildBedWarsBot receive the map's value as it is.
        GameObject* spawn =
            Node(scene, "SpawnPoint", t.spawn + Vector3(0, PlayerHeight * 0.5f, 0), &island->transform());
        auto* team = island->AddComponent<BedWarsTeam>();
        team->Setup(&spawn->transform(), PlaceBed(scene, *setup, bedItem, t), t.color);
        teams.push_back(team);
        islands.emplace_back(t.island.id, island);
        shopTriggers.push_back(PlaceShopArea(scene, t, *shop.shop, *openShop));
        PlaceGenerators(scene, layout, "teams[" + std::to_string(i) + "]", t.island, itemsList, dropped,
                        camera);
        teamNames.push_back(t.name);
        teamColors.push_back(t.color);
    }
    for (size_t i = 0; i < layout.sideIslands.size(); ++i) {
        const BedWarsIsland& side = layout.sideIslands[i];
        islands.emplace_back(side.id, Node(scene, "Island " + side.id, side.point));
        PlaceGenerators(scene, layout, "sideIslands[" + std::to_string(i) + "]", side, itemsList, dropped,
                        camera);
    }
    GameObject* middle = Node(scene, "Island " + layout.middleIsland.id, layout.middleIsland.point);
    islands.emplace_back(layout.middleIsland.id, middle);
    PlaceGenerators(scene, layout, "middleIsland", layout.middleIsland, itemsList, dropped, camera);
    for (size_t i = 0; i < layout.middlePoints.size(); ++i)
        Node(scene, "MiddlePoint " + std::to_string(i), layout.middlePoints[i], &middle->transform());
    std::vector<PredefinedPathObject*> paths;
    PlacePaths(scene, layout, islands, paths);

    // The void: falling off any island ends there.
    GameObject* voidZone = Node(scene, "Void", Vector3(0, layout.voidY, 0));
    voidZone->SetLayer(GameLayers::Triggers);
    auto* voidBox = voidZone->AddComponent<BoxCollider>();
    voidBox->SetIsTrigger(true);
    // Centred on voidY and 4 high: with voidY at -20 the zone runs from -22 to -18. Its sides are
    // twice the build area, 320 by 320, so it reaches 160 from the origin while the build area
    // ends at 80.
    voidBox->SetSize(Vector3(static_cast<float>(BlockArea.x) * 2, 4, static_cast<float>(BlockArea.z) * 2));
    voidZone->AddComponent<DeathZone>();

    // A bot for every team after the player's, bridging with its team's wool.
    BedWarsBotAssets* botAssets = BedWarsBotAssets::Load(scene);
    std::vector<BedWarsBot*> bots;
    for (size_t i = 1; i < layout.teams.size(); ++i) {
        const BedWarsTeamLayout& t = layout.teams[i];
        // The wool is chosen by the island's id, not the team's name: id "red" asks for
        // "wool_red". When the catalogue has no such item, the bot builds with planks. The pointer
        // filled by the lookup is not used further.
        std::string wool = "wool_" + t.island.id;
        const IItem* block = nullptr;
        if (!itemsList.TryGetItemById(wool, block))
            wool = "planks";
        bots.push_back(BuildBedWarsBot(scene, "Bot " + t.name, t.spawn, t.spawnYaw, t.color, wool, itemsList,
                                       *botAssets));
    }

    // The screen: team panels, death, win and settings panels.
    BedWarsInterfaceCanvas screen = BuildBedWarsInterfaceCanvas(scene, teamNames, teamColors);
    std::vector<BedWarsTeamsView::TeamInfo> infos;
    // The loop stops at the shorter list, so a team without a panel on the canvas is left out of
    // the view and no index runs past the end.
    for (size_t i = 0; i < teams.size() && i < screen.teams.size(); ++i)
        infos.push_back({teams[i], screen.teams[i].background, screen.teams[i].count});
    screen.hud->AddComponent<BedWarsTeamsView>()->Setup(screen.aliveTeamBackground, screen.deadTeamBackground,
                                                        infos);
    auto* losePanel = screen.deathPanel->AddComponent<LosePanel>();
    losePanel->Setup(screen.deathCount);
    auto* userInterface = screen.hud->AddComponent<BedWarsUserInterface>();
    BedWarsUserInterface::Parts ui;
    ui.levelList = services.levelList;
    ui.cameraMovement = player.cameraMovement;
    ui.player = player.combat;
    ui.losePanel = losePanel;
    ui.settingsPanel = screen.settingsPanel;
    ui.winPanel = screen.winPanel;
    ui.settingsButton = screen.settingsButton;
    ui.newGameButton = screen.newGame;
    ui.menuButtons = {screen.deathMenu, screen.winMenu, screen.settingsMenu};
    ui.sensitivity = screen.sensitivity;
    ui.closeSettingButtons = {screen.settingsClose, screen.resume};
    ui.loadingScreen = scene.FindObjectOfType<LoadingScreen>(true);
    ui.audioToggle = screen.sound;
    userInterface->Setup(std::move(ui));

    const bool mobile = IsMobileInput(services.controls);
    // The crosshair and the desktop cursor; at a win it stops the player's turning and routers.
    Ref<BedWarsUserInterface> settings(userInterface);
    // The callbacks below outlive this function, so they hold the Ref by value and test it before
    // use. With the interface gone, no panel counts as open and Esc does nothing.
    CursorOptions cursor;
    cursor.shop = shop.shop;
    cursor.inventory = inventory.view;
    cursor.panelOpen = [settings] { return settings && settings->SettingsOpened(); };
    // Esc opens the settings panel and closes it again.
    cursor.onEscape = [settings] {
        if (settings)
            settings->ToggleSettings();
    };
    CursorPresenter* presenter = PlaceCursorPresenter(scene, player, std::move(cursor));

    // The id must name a bullet, not just an item. The cast in the second half of the condition
    // runs only once the lookup has succeeded, and it gives null for another kind of item. Either
    // failure ends the build, so the root does not receive a null crossbowBullet.
    const IItem* bolt = nullptr;
    const BulletItem* crossbowBullet = nullptr;
    if (!itemsList.TryGetItemById("bolt", bolt) || !(crossbowBullet = dynamic_cast<const BulletItem*>(bolt)))
        throw DataError("No bullet item 'bolt' for the BedWars crossbow");

    GameObject* roots = scene.CreateGameObject("Roots");
    auto* root = roots->AddComponent<BedWarsRoot>();
    BedWarsRoot::Parts parts;
    parts.teams = teams;
    parts.bots = bots;
    parts.playerCombatCharacter = player.combat;
    parts.characterRoot = &player.player->transform();
    parts.cameraPivot = blockParts.cameraPivot;
    parts.move = player.move;
    parts.jump = player.jump;
    parts.sprint = player.sprint;
    parts.cameraMovement = player.cameraMovement;
    parts.hand = player.hand;
    parts.combatAnimator = weapons.animator;
    parts.blockAnimator = building.animator;
    parts.swordSwingSoundSource = weapons.swordSwing;
    parts.placeBlockSoundSource = building.placeSound;
    parts.crossbowBullet = crossbowBullet;
    parts.gridAvailableArea = blockParts.gridAvailableArea;
    parts.gridSetup = setup;
    parts.blockDrawRule = blockParts.blockDrawRule;
    parts.lockForPlaceBlocks = blockParts.lockForPlaceBlocks;
    parts.outlineBlockView = blockParts.outlineBlockView;
    parts.blockPlacePoint = building.placePoint;
    parts.placeBlock = blockParts.placeBlock;
    parts.healthViewRoot = blockParts.healthViewRoot;
    parts.blockHealth = blockParts.blockHealth;
    parts.breakingEffect = blockParts.breakingEffect;
    parts.itemsList = &itemsList;
    parts.inventoryView = inventory.view;
    parts.fastAccessSlotViews = inventory.hotbar;
    parts.droppedItemsFromUser = pickUp.fromUser;
    parts.droppedItemsFromPosition = pickUp.fromPosition;
    parts.droppedItemRoot = pickUp.throwRoot;
    parts.takenItemsList = pickUp.takenItemsList;
    parts.shop = shop.shop;
    parts.shopTriggers = shopTriggers;
    parts.userInterface = userInterface;
    parts.killsCountView = hud.kills;
    parts.mobileUi = touch.canvas;
    // Each of these three controls is passed twice: its object here and the area itself further
    // down. A control that was not built becomes a null object instead of being dereferenced.
    parts.attackButton = touch.attack ? &touch.attack->gameObject() : nullptr;
    parts.zoomButton = touch.zoom ? &touch.zoom->gameObject() : nullptr;
    parts.dropButton = touch.drop ? &touch.drop->gameObject() : nullptr;
    parts.desktopViewObjects = {screen.keyHints};
    parts.movementJoystick = touch.joystick;
    parts.mobileInteractiveArea = touch.lookArea;
    parts.sprintArea = touch.sprint;
    parts.attackArea = touch.attack;
    parts.jumpArea = touch.jump;
    parts.zoomArea = touch.zoom;
    parts.dropArea = touch.drop;
    parts.mobileInput = mobile;
    parts.cursorPresenter = presenter;
    root->Setup(std::move(parts));

    auto* botRoot = roots->AddComponent<BedWarsBotRoot>();
    BedWarsBotRoot::Parts botParts;
    botParts.bedWarsRoot = root;
    botParts.nicknamesList = botAssets->nicknames.get();
    botParts.predefinedPaths = paths;
    botParts.middleIsland = middle;
    // The BedWarsTeam component sits on the island's own object, so its game object is the island.
    // The order is the layout's, with the player's island first.
    for (BedWarsTeam* team : teams)
        botParts.teamIslands.push_back(&team->gameObject());
    // Side islands are picked from the shared list by id. The inner loop does not stop at the
    // first match, so ids must be unique: two side islands with one id would add four entries
    // instead of two.
    for (const BedWarsIsland& side : layout.sideIslands)
        for (const auto& [id, object] : islands)
            if (id == side.id)
                botParts.sideIslands.push_back(object);
    // The middle's children are just the MiddlePoint nodes, since the generators have no parent.
    // Another object parented to the middle would be handed over as a point too.
    for (Transform* point : middle->transform().Children())
        botParts.middleIslandPoints.push_back(point);
    botRoot->Setup(std::move(botParts));
    // The match's time and its win buttons go to analytics, as every mode's do.
    SceneIntegrationsOptions integrationOptions;
    integrationOptions.level = LevelTimer::Level::BedWars;
    integrationOptions.bedWarsWinLevelButtons = {screen.newGame, screen.winMenu};
    SceneIntegrations integrations = PlaceSceneIntegrations(scene, services, integrationOptions);
    auto* personViewRoot = roots->AddComponent<PersonViewRoot>();
    personViewRoot->Setup(*player.cameraMovement, player.skinLists);
    // The match first: the bots read its teams, islands and blocks.
    std::vector<Ref<CompositeRoot>> order{Ref<CompositeRoot>(root)};
    // Without botsPlay the bots and their root are still built and set up, but the root is left
    // out of the order and so is not composed.
    if (options.botsPlay)
        order.emplace_back(botRoot);
    order.emplace_back(integrations.root);
    order.emplace_back(personViewRoot);
    scene.CreateGameObject("CompositionOrder")->AddComponent<CompositionOrder>(std::move(order));
}

}  // namespace vg::scenes
