/*
 * Assembles the hub, the scene in which the player picks a mode by walking up to a portal.
 * BuildMainMenuScene loads the layout and BuildHubScene places the ground, player, floaters,
 * showcase and interface, then fills the parts structs that connect them to the menu and the
 * composite roots. The portals are not built with the rest: they go to the main menu root as a
 * template. Modes are known by their index from 0 to 3, which has to mean the same mode in the
 * layout's portals, the tables below and the interface's cards.
 */
#include "scenes/MainMenuScene.h"

#include <optional>

#include <memory>
#include <string>
#include <vector>

#include "engine/anim/ParticleSystem.h"
#include "engine/core/Errors.h"
#include "engine/physics/Collider.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Template.h"
#include "engine/services/Assets.h"
#include "engine/services/Localization.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiBuilder.h"
#include "game/content/BoxCharacter.h"
#include "game/control/movement/MovementRoot.h"
#include "game/frame/boot/LoadingScreen.h"
#include "game/frame/components/FaceToCamera.h"
#include "game/frame/components/MovingObject.h"
#include "game/frame/components/Rotate.h"
#include "game/frame/composition/CompositionOrder.h"
#include "game/frame/composition/GameLayers.h"
#include "game/menu/LocalizedText.h"
#include "game/menu/MainMenuInterstitial.h"
#include "game/menu/MainMenuRoot.h"
#include "game/menu/Menu.h"
#include "game/menu/ModelRotation.h"
#include "game/menu/PortalTarget.h"
#include "game/menu/PortalToMode.h"
#include "game/menu/PortialContainer.h"
#include "game/menu/ReturnToSpawn.h"
#include "game/services/CursorPresenter.h"
#include "game/services/IntegrationsRoot.h"
#include "game/services/InterstitialLaunch.h"
#include "game/skins/CustomizationMenu.h"
#include "game/skins/PersonViewRoot.h"
#include "game/skins/SkinDressing.h"
#include "scenes/CourseScenes.h"
#include "scenes/parts/Crosshair.h"
#include "scenes/parts/HubInterface.h"
#include "scenes/parts/HubLayout.h"
#include "scenes/parts/HubPalette.h"
#include "scenes/parts/PlayerTemplate.h"
#include "scenes/parts/SceneBlocks.h"
#include "scenes/parts/SceneFrame.h"
#include "scenes/parts/SceneIntegrations.h"
#include "scenes/parts/SkinsScreen.h"
#include "scenes/parts/TouchControls.h"

namespace vg::scenes {

namespace {

// Seconds the search panel shows before BedWars loads.
constexpr float LoadDelay = 3;
// Height of the volume that brings a faller back.
constexpr float FallCatchY = -30;
// Degrees a second per unit of horizontal drag.
constexpr float ShowcaseRotationSpeed = 40;
// Both tables are indexed like ModeColors and hud.modes. A portal gets its colour, title and sign
// from its place in the layout's list, while its mode string only names the object, so reordering
// the list would mislabel the portals.
const char* const ModeSigns[] = {"wool_red", "grass", "sandstone", "planks"};
const char* const ModeTitles[] = {"BedWars", "Sandbox", "Only Up", "Obby"};

// Size is applied as the object's scale, so a 1 by 1 by 1 collider added to the cube covers it
// exactly: a pillar scaled to (1, 4, 1) gets a collider four high. Children of the cube would be
// stretched as well. Without a material name the cube is drawn with the colour alone.
MeshRenderer* Cube(Scene& scene, const std::string& name, Transform* parent, Vector3 localPosition,
                   Vector3 size, Color color, const std::string& material = "") {
    GameObject* cube = scene.CreateGameObject(name, parent);
    cube->transform().SetLocalPosition(localPosition);
    cube->transform().SetLocalScale(size);
    return cube->AddComponent<MeshRenderer>("cube", material, color);
}

// A solid part of a portal's frame: drawn and walked against like a block.
void FramePart(Scene& scene, const std::string& name, Transform& parent, Vector3 localPosition, Vector3 size,
               Color color) {
    MeshRenderer* part = Cube(scene, name, &parent, localPosition, size, color);
    part->gameObject().SetLayer(GameLayers::Blocks);
    part->gameObject().AddComponent<BoxCollider>()->SetSize(Vector3(1, 1, 1));
}

// Moves each channel the given share of the way to 1, so 0 keeps the colour and 1 gives white. A
// channel of 0.2 with amount 0.35 becomes 0.2 + 0.8 * 0.35 = 0.48. Alpha is kept as it was.
Color Lighter(Color color, float amount) {
    return Color(color.r + (1 - color.r) * amount, color.g + (1 - color.g) * amount,
                 color.b + (1 - color.b) * amount, color.a);
}

// One portal: a frame in the mode's colour around a glowing surface, its name floating above,
// the mode's block turning over the name, and a volume in front that a walker enters.
PortalToMode* BuildPortal(Scene& scene, Transform& parent, const HubPortal& portal, size_t mode,
                          GameObject* camera) {
    const Color color = ModeColors[mode];
    GameObject* root = scene.CreateGameObject(std::string("Portal") + portal.mode, &parent);
    // The opening is three cells wide and four high, its floor on the cell given.
    Vector3 base(portal.at.x + 0.5f, static_cast<float>(portal.at.y), portal.at.z + 0.5f);
    // Half a cell is added to x and z to stand the frame on the middle of its cell, while y stays
    // on the cell's floor: cell (10, 5, -3) gives (10.5, 5, -2.5). All offsets below are relative
    // to this point.
    root->transform().SetLocalPosition(base);
    Transform& frame = root->transform();
    // Pillars one wide at -2 and 2 leave the space from -1.5 to 1.5 open, which is the three
    // cells. The lintel, centred at 4.5, covers heights 4 to 5 and the full width of five.
    for (float side : {-2.0f, 2.0f})
        FramePart(scene, "Pillar", frame, Vector3(side, 2, 0), Vector3(1, 4, 1), color);
    FramePart(scene, "Lintel", frame, Vector3(0, 4.5f, 0), Vector3(5, 1, 1), color);

    // The surface stops the walker, who then stands in the volume until turning away.
    Color glow = Lighter(color, 0.35f);
    // Set after Lighter, which would only carry over the mode colour's own alpha.
    glow.a = 0.6f;
    MeshRenderer* surface = Cube(scene, "Surface", &frame, Vector3(0, 2, 0.1f), Vector3(3, 4, 0.1f), glow);
    surface->gameObject().SetLayer(GameLayers::Blocks);
    surface->gameObject().AddComponent<BoxCollider>()->SetSize(Vector3(1, 1, 1));
    auto* sparkle = surface->gameObject().AddComponent<ParticleSystem>();
    ParticleSystem::Settings settings;
    // At 14 a second, each living 1.4 seconds, about twenty sparks are in the air at a time.
    settings.ratePerSecond = 14;
    settings.duration = 1e6f;
    settings.loop = true;
    settings.playOnAwake = true;
    settings.burstCount = 0;
    settings.speed = 0.6f;
    settings.gravity = -0.5f;
    settings.lifetime = 1.4f;
    settings.size = 0.09f;
    settings.color = Lighter(color, 0.7f);
    settings.endColor = color;
    sparkle->SetSettings(settings);

    GameObject* volume = scene.CreateGameObject("Volume", &frame);
    volume->SetLayer(GameLayers::Triggers);
    // Centred at z -1 and two deep, the volume reaches from -2 to 0, ending just short of the
    // surface, whose near face is at 0.05. A walker stopped by the surface is therefore still
    // inside it.
    volume->transform().SetLocalPosition(Vector3(0, 2, -1.0f));
    auto* box = volume->AddComponent<BoxCollider>();
    box->SetSize(Vector3(3, 4, 2));
    box->SetIsTrigger(true);
    auto* toMode = volume->AddComponent<PortalToMode>();

    Canvas* label = ui::CreateWorldCanvas(scene, "Name", Vector2(420, 90));
    // Parented before the position and scale are set, as both are meant relative to the frame.
    label->transform().SetParent(&frame, false);
    label->transform().SetLocalPosition(Vector3(0, 5.7f, 0));
    // Canvas units shrink to world units here: 420 * 0.012 is about 5 wide, matching the lintel,
    // and 90 * 0.012 is about 1.1 high, so the label's lower edge clears the lintel's top at 5.
    label->transform().SetLocalScale(Vector3(0.012f, 0.012f, 0.012f));
    // World canvases face the camera unreversed, as the dynamite's button does.
    label->gameObject().AddComponent<FaceToCamera>(camera, false);
    Text* name = ui::CreateText("Title", label->gameObject(), ModeTitles[mode], 72);
    name->GetRectTransform()->Stretch();
    name->SetAlignment(TextAnchor::MiddleCenter);
    name->SetColor(Lighter(color, 0.5f));
    name->SetRaycastTarget(false);

    GameObject* sign = scene.CreateGameObject("Sign", &frame);
    sign->transform().SetLocalPosition(Vector3(0, 7.1f, 0));
    // The turning sits on this unscaled parent and the block hangs below it at its centre, so it
    // spins in place.
    sign->AddComponent<Rotate>(RotateAxes{}, 60.0f);
    Cube(scene, "Block", &sign->transform(), Vector3(), Vector3(0.9f, 0.9f, 0.9f), Color::White(),
         std::string("block/") + ModeSigns[mode]);
    return toMode;
}

TemplatePtr MakePortalsTemplate(const HubLayout& layout) {
    // The template keeps its own copy of the list, because it is run after the layout it came from
    // may be gone.
    std::vector<HubPortal> portals = layout.portals;
    return std::make_shared<const Template>("Portals", [portals](Scene& scene) {
        GameObject* root = scene.CreateGameObject("Portals");
        // Looked up when the template runs, in the scene it is run for, so that the labels face
        // that scene's camera.
        GameObject* camera = scene.Find("MainCamera");
        PortalToMode* made[4] = {};
        // Stops at four, the size of the array and the tables; a shorter list would leave null
        // entries in the container. BuildHubScene has already refused other counts.
        for (size_t i = 0; i < portals.size() && i < 4; ++i)
            made[i] = BuildPortal(scene, root->transform(), portals[i], i, camera);
        root->AddComponent<PortialContainer>(PortialContainer::Portals{made[0], made[1], made[2], made[3]});
        return root;
    });
}

// Islets of blocks drifting to and fro beyond the island.
void PlaceFloaters(Scene& scene, const HubLayout& layout, SceneItems& items) {
    int index = 0;
    for (const HubFloater& floater : layout.floaters) {
        std::string name = "Floater" + std::to_string(index);
        try {
            // Called only for its check: an unknown block throws, and the error is thrown again
            // with the layout file and the floater's index. The index is raised after this, so the
            // message counts from 0 and names the entry at fault.
            items.BlockKind(floater.block);
        } catch (const DataError& e) {
            throw DataError(layout.ground.source + ": floaters[" + std::to_string(index) + "]: " + e.what());
        }
        ++index;
        CourseBox box{floater.block, floater.from, floater.to};
        Vector3Int lo = box.Min(), hi = box.Max();
        GameObject* root = scene.CreateGameObject(name);
        Vector3 start(lo.x, lo.y, lo.z);
        // The root stands on the box's low corner and the cubes are placed relative to it, so
        // moving the root carries the whole islet. The cubes are drawn only and get no collider.
        root->transform().SetPosition(start);
        // Both corners belong to the box, hence the <= : from x 2 to x 4 makes three cubes. The
        // added 0.5 centres each cube in its cell.
        for (int x = 0; x <= hi.x - lo.x; ++x)
            for (int y = 0; y <= hi.y - lo.y; ++y)
                for (int z = 0; z <= hi.z - lo.z; ++z)
                    Cube(scene, "Block", &root->transform(), Vector3(x + 0.5f, y + 0.5f, z + 0.5f),
                         Vector3(1, 1, 1), Color::White(), "block/" + floater.block);
        // The end point is a separate object in the scene, not a child of the root, or it would
        // move along with the islet and never be reached.
        GameObject* end = scene.CreateGameObject(name + "End");
        end->transform().SetPosition(start + floater.travel);
        root->AddComponent<MovingObject>(end, floater.seconds);
    }
}

// A figure of the player's look on its pedestal, turned by a drag of the look control.
ModelRotation* PlaceShowcase(Scene& scene, const HubLayout& layout, const SkinCatalogue* skins) {
    // A layout may leave the showcase out; the null then goes on to the main menu root as its
    // model rotation.
    if (!layout.showcase)
        return nullptr;
    const HubShowcase& showcase = *layout.showcase;
    Vector3 feet(showcase.at.x + 0.5f, static_cast<float>(showcase.at.y), showcase.at.z + 0.5f);
    GameObject* root = scene.CreateGameObject("Showcase");
    root->transform().SetPosition(feet);
    root->transform().SetRotation(Quaternion::Euler(0, showcase.yaw, 0));
    // With a skin catalogue the figure starts from the bare look and is dressed afterwards;
    // without one it keeps the default look. Parented to the root, it turns when the root does.
    BoxCharacterParts figure = BoxCharacter::Build(
        scene, "Model", feet, skins ? SkinDressing::BareLook() : BoxCharacterLook{}, &root->transform());
    // Dressed as the player last chose.
    if (skins)
        SkinDressing::Dress(scene, figure, BoxCharacterLook{}.height, *skins);
    return root->AddComponent<ModelRotation>(root, ShowcaseRotationSpeed);
}

}  // namespace

// The order matters: the player must stand before the triggers and menus that take its parts, the
// skins screen must be built before Menu and the integrations are set up, and the composition
// order comes last, once each root it lists exists.
void BuildHubScene(Scene& scene, GameServices& services, const HubLayout& layout) {
    // Checked before anything is placed, since the tables, the cards and the portal container all
    // count on exactly four.
    if (layout.portals.size() != 4)
        throw DataError(layout.ground.source + ": the hub needs its four portals");
    PlaceSceneFrame(scene, services);
    CourseBlocks blocks = PlaceCourseBlocks(scene, layout.ground, services.items);

    PlayerParts player =
        SpawnPlayer(scene, *services.playerTemplate, layout.ground.spawn, layout.ground.spawnYaw);
    player.player->AddComponent<PortalTarget>();
    // The hub reads no PlaceBlock and has no sprint button: the player always runs.
    TouchControlOptions touchOptions;
    touchOptions.sprint = false;
    touchOptions.acceptTaps = false;
    TouchControls touch = BuildTouchControls(scene, touchOptions);
    const bool mobileInput = IsMobileInput(services.controls);
    CursorPresenter* cursorPresenter = PlaceCursorPresenter(scene, player);

    // Far under the island, wide enough for any jump off it.
    GameObject* fall = scene.CreateGameObject("ReturnToSpawn");
    fall->SetLayer(GameLayers::Triggers);
    // Four high around y -30, the volume covers -32 to -28, and reaches 200 units each way from
    // the world's origin. Ground in a layout has to stay above and within that.
    fall->transform().SetPosition(Vector3(0, FallCatchY, 0));
    auto* fallBox = fall->AddComponent<BoxCollider>();
    fallBox->SetSize(Vector3(400, 4, 400));
    fallBox->SetIsTrigger(true);
    // The position is read here, while the player still stands at the layout's spawn point.
    fall->AddComponent<ReturnToSpawn>()->Setup(*player.combat, player.player->transform().Position());

    PlaceFloaters(scene, layout, *blocks.items);
    ModelRotation* showcase = PlaceShowcase(scene, layout, services.skins);
    HubInterface hud = BuildHubInterface(scene, services.localization);
    WireMetaControls(hud.meta, *hud.canvas, services.localization);

    Menu::Parts menu;
    menu.levelList = services.levelList;
    menu.loadingScreen = scene.FindObjectOfType<LoadingScreen>(true);
    menu.loadDelay = LoadDelay;
    menu.searchPanel = hud.searchPanel;
    menu.modesPanel = hud.modesPanel;
    // The cards are taken by index: 0 BedWars, 1 Sandbox, 2 Only Up, 3 Obby. The same order is
    // repeated for the tutorials, the integrations and the target modes below, so a change to it
    // must be made in all of them.
    menu.bedWarsButton = hud.modes[0].start;
    menu.sandboxButton = hud.modes[1].start;
    menu.onlyUpButton = hud.modes[2].start;
    menu.obbyButton = hud.modes[3].start;
    menu.closeModesPanel = {hud.closeModesPanel};
    menu.tutorialPanel = hud.tutorialPanel;
    menu.tutorialBedWarsButton = hud.modes[0].tutorial;
    menu.tutorialSandboxButton = hud.modes[1].tutorial;
    menu.tutorialOnlyUpButton = hud.modes[2].tutorial;
    menu.tutorialObbyButton = hud.modes[3].tutorial;
    menu.tutorialDescriptionBedWars = hud.modes[0].description;
    menu.tutorialDescriptionSandbox = hud.modes[1].description;
    menu.tutorialDescriptionOnlyUp = hud.modes[2].description;
    menu.tutorialDescriptionObby = hud.modes[3].description;
    menu.closeTutorialButtons = {hud.closeTutorial};
    menu.settingsButton = hud.settings;
    menu.closeSettingsButton = hud.closeSettings;
    menu.settingPanel = hud.settingsPanel;
    menu.sensitivity = hud.sensitivity;
    menu.audioToggle = hud.sound;
    menu.cameraMovement = player.cameraMovement;
    menu.leaderboardButton = hud.meta.leaderboardOpen;
    menu.leaderboardButtonActive = true;
    // The player's movement root sits on an object of its own, which the skins screen switches off.
    GameObject* movementObject = scene.CreateGameObject("MovementRoot");
    // Added now because the skins screen needs the object, but given the player's parts only
    // further down, before anything is composed.
    auto* movementRoot = movementObject->AddComponent<MovementRoot>();
    std::optional<SkinsScreen> skinsScreen;
    // The screen needs both the catalogue and a player with skin lists. Without either, the
    // optional stays empty, and each later use of it is guarded so that the related fields keep
    // their defaults.
    if (services.skins && !player.skinLists.empty()) {
        skinsScreen = BuildSkinsScreen(scene, hud.canvas->gameObject(), services.localization, player,
                                       *services.skins, *movementObject);
        menu.customizationMenu = skinsScreen->menu;
        menu.customizationMenuObject = skinsScreen->menuObject;
        menu.customizationButton = skinsScreen->open;
        menu.backToMenuButton = skinsScreen->back;
    }
    // Menu is set up only after the block above, which may still add the customization fields.
    hud.canvas->gameObject().AddComponent<Menu>()->Setup(menu);
    // Hidden until a portal shows one.
    for (const HubModeCard& card : hud.modes)
        card.start->gameObject().SetActive(false);

    // The run's play time counts here too; the hub is no mode, so it has no level timer. Its start
    // buttons report each mode's start.
    SceneIntegrationsOptions integrationOptions;
    integrationOptions.bedWarsStartLevelButton = hud.modes[0].start;
    integrationOptions.sandboxStartLevelButton = hud.modes[1].start;
    integrationOptions.onlyUpStartLevelButton = hud.modes[2].start;
    integrationOptions.obbyStartLevelButton = hud.modes[3].start;
    if (skinsScreen)
        integrationOptions.skinChooseButton = skinsScreen->chooseButton;
    SceneIntegrations integrations = PlaceSceneIntegrations(scene, services, integrationOptions);
    integrations.root->gameObject().AddComponent<MainMenuInterstitial>(integrations.interstitialLaunch);

    // Left at its default place, as the portals' own positions are already given in the layout's
    // coordinates.
    GameObject* portalSpawn = scene.CreateGameObject("PortalSpawnPosition");
    GameObject* roots = scene.CreateGameObject("Roots");
    auto* modeRoot = roots->AddComponent<MainMenuRoot>();
    movementRoot->Setup(*player.sprint, *player.move, *player.jump, *player.cameraMovement);
    MainMenuRoot::Parts parts;
    parts.movementRoot = movementRoot;
    parts.modelRotation = showcase;
    if (skinsScreen)
        parts.customizationModelRotation = skinsScreen->modelRotation;
    parts.portalSpawnPosition = portalSpawn;
    parts.portalContainer = MakePortalsTemplate(layout);
    parts.modesPanel = hud.modesPanel;
    // These are the start button objects hidden above, one for each mode.
    parts.bedWarsTargetMode = &hud.modes[0].start->gameObject();
    parts.sandboxTargetMode = &hud.modes[1].start->gameObject();
    parts.onlyUpTargetMode = &hud.modes[2].start->gameObject();
    parts.obbyTargetMode = &hud.modes[3].start->gameObject();
    // The touch controls are built under either control scheme; the mobile flag tells the root
    // which scheme is in use.
    parts.mobileUi = touch.canvas;
    parts.movementJoystick = touch.joystick;
    parts.mobileInteractiveArea = touch.lookArea;
    parts.jump = touch.jump;
    parts.mobile = mobileInput;
    parts.cursorPresenter = cursorPresenter;
    // The parts are moved from here and must not be read afterwards.
    modeRoot->Setup(std::move(parts));
    auto* personViewRoot = roots->AddComponent<PersonViewRoot>();
    personViewRoot->Setup(*player.cameraMovement, player.skinLists);
    // The mode root hands the movement root its factory, so it comes first.
    scene.CreateGameObject("CompositionOrder")
        ->AddComponent<CompositionOrder>(std::vector<Ref<CompositeRoot>>{
            Ref<CompositeRoot>(modeRoot), Ref<CompositeRoot>(movementRoot), Ref<CompositeRoot>(blocks.root),
            Ref<CompositeRoot>(integrations.root), Ref<CompositeRoot>(personViewRoot)});
}

// The layout is read from its file on every build of the scene, and a problem in it surfaces as an
// exception from here. It lives only for this call, so whatever outlasts the build has to copy
// what it needs.
void BuildMainMenuScene(Scene& scene, GameServices& services) {
    BuildHubScene(scene, services, LoadHubLayout(AssetPath("levels/hub.json")));
}

}  // namespace vg::scenes
