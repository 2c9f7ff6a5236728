/*
 * Builds a playable course from a CourseLayout, in an Obby or an OnlyUp variant. BuildCourse is
 * the one path for both: it places blocks and player, then checkpoints, hazards, trampolines and
 * the finish, joins them to the interface, and lists the roots in composition order. The small
 * helpers turn cell coordinates into world positions and trigger volumes, and the Place functions
 * build on them. Objects that need each other in a circle are joined late, such as the cursor's
 * callbacks with the panels, or the checkpoint metrics with their source.
 */
#include "scenes/CourseScenes.h"

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/anim/ParticleSystem.h"
#include "engine/core/Errors.h"
#include "engine/physics/Collider.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/services/Assets.h"
#include "engine/services/Localization.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiBuilder.h"
#include "game/blocks/BlocksRoot.h"
#include "game/combat/life/CombatCharacter.h"
#include "game/combat/life/DeathZone.h"
#include "game/combat/life/TrapTrigger.h"
#include "game/combat/views/HealthView.h"
#include "game/combat/views/HurtHealthBar.h"
#include "game/combat/views/KillsCountView.h"
#include "game/control/movement/MovementRoot.h"
#include "game/courses/CheckPointTarget.h"
#include "game/courses/CheckPointsView.h"
#include "game/courses/CourseLayout.h"
#include "game/courses/ObbyRoot.h"
#include "game/courses/ObjectTransitionView.h"
#include "game/courses/OnlyUpInterface.h"
#include "game/courses/OnlyUpRoot.h"
#include "game/courses/PausePanel.h"
#include "game/courses/PointTrigger.h"
#include "game/courses/PointsContainer.h"
#include "game/courses/PointsView.h"
#include "game/courses/RespawnOnCheckPoints.h"
#include "game/courses/TrampolineSettingView.h"
#include "game/courses/TrampolineTarget.h"
#include "game/courses/TrampolineTrigger.h"
#include "game/courses/metrica/CheckPointTarget.h"
#include "game/courses/metrica/CheckPointTrigger.h"
#include "game/courses/metrica/CheckPointsMetrica.h"
#include "game/courses/obby/FinishPanel.h"
#include "game/courses/obby/FinishTarget.h"
#include "game/courses/obby/FinishTrigger.h"
#include "game/courses/onlyup/FinishTarget.h"
#include "game/courses/onlyup/FinishTrigger.h"
#include "game/frame/boot/LoadingScreen.h"
#include "game/frame/components/TimeCountView.h"
#include "game/frame/composition/CompositionOrder.h"
#include "game/frame/composition/GameLayers.h"
#include "game/services/CursorPresenter.h"
#include "game/services/IntegrationsRoot.h"
#include "game/services/LevelTimer.h"
#include "game/services/analytics/MetricaSource.h"
#include "game/skins/PersonViewRoot.h"
#include "scenes/GameServices.h"
#include "scenes/parts/CombatHud.h"
#include "scenes/parts/CourseInterface.h"
#include "scenes/parts/Crosshair.h"
#include "scenes/parts/PlayerTemplate.h"
#include "scenes/parts/SceneBlocks.h"
#include "scenes/parts/SceneFrame.h"
#include "scenes/parts/SceneIntegrations.h"
#include "scenes/parts/TouchControls.h"
#include "scenes/parts/VoidZone.h"

namespace vg::scenes {

// Fills the grid from the layout's boxes and initialises the blocks' root before returning. The
// caller gets the items and the root, and still has to put the root in its composition order.
CourseBlocks PlaceCourseBlocks(Scene& scene, const CourseLayout& layout, GameItems* items) {
    CourseBlocks out;
    out.items = SceneItems::Load(scene, items);
    // The area is centred on the origin, so it must reach the furthest cell on every axis.
    Vector3Int reach{1, 1, 1};
    std::vector<std::pair<Vector3Int, std::string>> cells;
    for (size_t i = 0; i < layout.boxes.size(); ++i) {
        const CourseBox& box = layout.boxes[i];
        LevelBoxKind(*out.items, layout.source, i, box.block);
        Vector3Int lo = box.Min(), hi = box.Max();
        // A cell's index is its lower corner, so cell 7 ends at 8: hence the + 1. A furthest
        // corner at x = 7 gives a reach of 8 and, doubled below, an area 16 wide that spans -8 to
        // 8. Both corners are tested because either may lie further from the origin.
        for (Vector3Int corner : {lo, hi}) {
            reach.x = std::max(reach.x, std::abs(corner.x) + 1);
            reach.y = std::max(reach.y, std::abs(corner.y) + 1);
            reach.z = std::max(reach.z, std::abs(corner.z) + 1);
        }
        // Min and Max are both part of the box, so x from 2 to 4 fills three cells. Where boxes
        // overlap, the list holds the shared cell once per box.
        for (int x = lo.x; x <= hi.x; ++x)
            for (int y = lo.y; y <= hi.y; ++y)
                for (int z = lo.z; z <= hi.z; ++z)
                    cells.emplace_back(Vector3Int{x, y, z}, box.block);
    }
    GridSetup* setup = AddSceneBlocks(scene, *out.items, cells);
    out.root = AddBlocksRoot(scene, *scene.CreateGameObject("CourseBlocks"), *out.items, *setup,
                             Vector3Int(reach.x * 2, reach.y * 2, reach.z * 2), false);
    // The course is scenery: no router, nothing to build or dig.
    out.root->Initialize(out.items->Items(), nullptr);
    return out;
}

namespace {

const Color FlagColor = Color::FromRgb(220, 40, 40);
const Color TrapColor = Color::FromRgb(200, 50, 30);
const Color TrampolineColor = Color::FromRgb(40, 200, 120);
const Color FinishColor = Color::FromRgb(240, 200, 40);

// The middle of a cell's floor in world units: cell (2, 5, -3) gives (2.5, 5, -2.5).
Vector3 CellFloor(Vector3Int cell) {
    return Vector3(cell.x + 0.5f, static_cast<float>(cell.y), cell.z + 0.5f);
}

// A trigger volume on the triggers layer; centre and size in world units.
GameObject* Volume(Scene& scene, const std::string& name, Vector3 centre, Vector3 size) {
    GameObject* volume = scene.CreateGameObject(name);
    volume->SetLayer(GameLayers::Triggers);
    volume->transform().SetPosition(centre);
    auto* box = volume->AddComponent<BoxCollider>();
    box->SetSize(size);
    box->SetIsTrigger(true);
    return volume;
}

// Max is the last cell inside, so one is added to reach its far side: cells (0, 0, 0) to (2, 0, 2)
// give a volume of size (3, 1, 3) centred at (1.5, 0.5, 1.5).
GameObject* CellsVolume(Scene& scene, const std::string& name, const CourseVolume& cells) {
    Vector3 lo = cells.Min().ToVector3(), hi = cells.Max().ToVector3() + Vector3(1, 1, 1);
    return Volume(scene, name, (lo + hi) * 0.5f, hi - lo);
}

// The size becomes the cube's local scale, so parents have to stay unscaled. Volume keeps to this
// by putting its size on the collider and not on the transform, which lets children be placed in
// world units from its centre.
MeshRenderer* Box(Scene& scene, const std::string& name, Transform* parent, Vector3 localPosition,
                  Vector3 size, Color color) {
    GameObject* box = scene.CreateGameObject(name, parent);
    box->transform().SetLocalPosition(localPosition);
    box->transform().SetLocalScale(size);
    return box->AddComponent<MeshRenderer>("cube", "", color);
}

struct Player {
    PlayerParts parts;
    GameObject* body = nullptr;
};

// Places a gate for each checkpoint and hands them to the container in layout order. With obby
// set, a gate also gets a particle burst and its view, and a metrics trigger if metrica is not
// null; OnlyUp passes null for it.
PointsContainer* PlaceCheckpoints(Scene& scene, const CourseLayout& layout, bool obby,
                                  metrica::CheckPointsMetrica* metrica) {
    std::vector<PointTrigger*> points;
    int index = 0;
    for (const CourseCheckpoint& checkpoint : layout.checkpoints) {
        // A gate across the path: whoever runs the course runs through it.
        GameObject* gate = Volume(scene, "CheckPoint" + std::to_string(index++), CellFloor(checkpoint.at),
                                  Vector3(5, 3, 1.5f));
        // The gate's origin is on the floor, so its collider, 3 high, is raised by half of that to
        // stand on it. The pole and flag can then be measured from the floor.
        gate->GetComponent<BoxCollider>()->SetCenter(Vector3(0, 1.5f, 0));
        Box(scene, "Pole", &gate->transform(), Vector3(1.2f, 1.1f, 0), Vector3(0.12f, 2.2f, 0.12f),
            Color::FromRgb(230, 230, 230));
        MeshRenderer* flag = Box(scene, "Flag", &gate->transform(), Vector3(1.55f, 1.95f, 0),
                                 Vector3(0.6f, 0.4f, 0.06f), FlagColor);
        auto* point = gate->AddComponent<PointTrigger>();
        point->Setup(flag, checkpoint.cameraRotate);
        points.push_back(point);
        if (!obby)
            continue;
        auto* burst = flag->gameObject().AddComponent<ParticleSystem>();
        ParticleSystem::Settings settings;
        settings.burstCount = 24;
        settings.speed = 3;
        settings.lifetime = 0.9f;
        settings.size = 0.12f;
        settings.color = Color::FromRgb(120, 255, 120);
        settings.endColor = Color::FromRgb(255, 240, 120);
        burst->SetSettings(settings);
        gate->AddComponent<CheckPointsView>()->Setup(*point, nullptr, burst);
        if (metrica)
            gate->AddComponent<metrica::CheckPointTrigger>()->Setup(*metrica);
    }
    auto* container = scene.CreateGameObject("CheckPoints")->AddComponent<PointsContainer>();
    container->Setup(points);
    return container;
}

void PlaceHazards(Scene& scene, const CourseLayout& layout) {
    // The void: falling off anywhere ends in it.
    Vector3Int lo{0, 0, 0}, hi{0, 0, 0};
    // The first box sets both bounds outright. Starting from the zeros instead would pull the
    // origin in: a course between heights 10 and 30 would count as 0 to 30. Without boxes, both
    // bounds stay at zero.
    bool first = true;
    for (const CourseBox& box : layout.boxes) {
        Vector3Int a = box.Min(), b = box.Max();
        lo = first ? a : Vector3Int(std::min(lo.x, a.x), std::min(lo.y, a.y), std::min(lo.z, a.z));
        hi = first ? b : Vector3Int(std::max(hi.x, b.x), std::max(hi.y, b.y), std::max(hi.z, b.z));
        first = false;
    }
    GameObject* drop = PlaceVoid(scene, lo, hi);
    // The void's centre and size are read back from the placed object, so the ground below follows
    // whatever PlaceVoid chose.
    Vector3 centre = drop->transform().Position();
    Vector3 size = drop->GetComponent<BoxCollider>()->Size();
    if (layout.groundY) {
        // Land far below, to see how high the course climbs; the void is reached first.
        float y = std::min(*layout.groundY, centre.y - 4);
        // The box is 1 high and centred half a unit under y, so y is the ground's surface. With
        // the void centred at -20 and groundY at -10, y becomes -24 and the ground fills -25 to
        // -24.
        Box(scene, "Ground", nullptr, Vector3(centre.x, y - 0.5f, centre.z),
            Vector3(size.x * 3, 1, size.z * 1.5f), Color::FromRgb(86, 140, 62));
    }
    int index = 0;
    for (const CourseVolume& zone : layout.deathZones)
        CellsVolume(scene, "DeathZone" + std::to_string(index++), zone)->AddComponent<DeathZone>();
    index = 0;
    for (const CourseTrap& trap : layout.traps) {
        GameObject* volume = CellsVolume(scene, "Trap" + std::to_string(index++), trap.volume);
        volume->AddComponent<TrapTrigger>()->Setup(trap.damage, trap.delay);
        // Spikes along the floor of the trap, as many as the level loader counted.
        Vector3 size = volume->GetComponent<BoxCollider>()->Size();
        // Spikes form an even grid measured from the volume's centre. If perSide were 2, spacing
        // would be 0.5, and a trap 3 cells wide would get six in a row, at -1.25, -0.75 and so on
        // up to 1.25. The extra half step keeps them off the edges. Each is 0.3 high and centred
        // 0.15 above the volume's bottom, so it stands on the floor. The count grows with the
        // trap's area: 3 by 4 cells would make 48 boxes.
        const long long perSide = CourseObjects::SpikesPerCellSide;
        const float spacing = 1.0f / static_cast<float>(perSide);
        for (long long i = 0; i < trap.volume.Width() * perSide; ++i)
            for (long long k = 0; k < trap.volume.Depth() * perSide; ++k)
                Box(scene, "Spike", &volume->transform(),
                    Vector3(-size.x * 0.5f + spacing * (static_cast<float>(i) + 0.5f), -size.y * 0.5f + 0.15f,
                            -size.z * 0.5f + spacing * (static_cast<float>(k) + 0.5f)),
                    Vector3(0.12f, 0.3f, 0.12f), TrapColor);
    }
}

void PlaceTrampolines(Scene& scene, const CourseLayout& layout, CourseInterface& hud,
                      Localization* localization) {
    int index = 0;
    for (const CourseTrampoline& trampoline : layout.trampolines) {
        std::string name = "Trampoline" + std::to_string(index++);
        Vector3 floor = CellFloor(trampoline.at);
        // The trigger is half a cell high and starts at the floor. The visible pad hangs 0.18
        // below the trigger's centre and is 0.14 high, so its underside is also at floor level and
        // its top at 0.14, well inside the trigger.
        GameObject* pad = Volume(scene, name, floor + Vector3(0, 0.25f, 0), Vector3(1, 0.5f, 1));
        Box(scene, "Pad", &pad->transform(), Vector3(0, -0.18f, 0), Vector3(0.96f, 0.14f, 0.96f),
            TrampolineColor);
        auto* trigger = pad->AddComponent<TrampolineTrigger>(trampoline.force);
        // The settings button shows while the player is near the pad.
        GameObject* near = Volume(scene, name + "Setting", floor + Vector3(0, 1.5f, 0), Vector3(5, 3, 5));
        // A panel is built per trampoline and wired to that pad's trigger, so the plus and minus
        // buttons of one do not reach another. The interface must exist already, since the panel
        // is built into it.
        TrampolinePanel panel = BuildTrampolinePanel(scene, hud, localization);
        TrampolineSettingView::Parts parts;
        parts.trampoline = trigger;
        parts.settingPanel = panel.panel;
        parts.settingButton = panel.open;
        parts.plusForcePushButton = panel.plus;
        parts.minusForcePushButton = panel.minus;
        parts.forcePush = panel.force;
        parts.closeButtons = {panel.close};
        near->AddComponent<TrampolineSettingView>()->Setup(parts);
    }
}

// A layout without a finish gets no trigger, no posts and no FinishPanel component. The trigger
// type follows the mode: OnlyUp's takes the timer and panel, while the Obby's also takes the best
// and current score texts.
void PlaceFinish(Scene& scene, const CourseLayout& layout, CourseInterface& hud, GameServices& services,
                 bool onlyUp) {
    if (!layout.finish)
        return;
    GameObject* finish = CellsVolume(scene, "Finish", *layout.finish);
    Vector3 size = finish->GetComponent<BoxCollider>()->Size();
    // Two posts and a bar over the finish.
    for (float side : {-1.0f, 1.0f})
        Box(scene, "Post", &finish->transform(), Vector3(side * size.x * 0.5f, 0, 0),
            Vector3(0.25f, size.y, 0.25f), FinishColor);
    // The posts are centred on the volume's sides and 0.25 thick, so the added 0.25 brings the bar
    // to their outer faces: at a width of 4 the posts end at 2.125 on each side and the bar is
    // 4.25 long.
    Box(scene, "Bar", &finish->transform(), Vector3(0, size.y * 0.5f, 0),
        Vector3(size.x + 0.25f, 0.3f, 0.25f), FinishColor);
    if (onlyUp)
        finish->AddComponent<onlyup::FinishTrigger>()->Setup(*hud.timer, *hud.finishPanel);
    else
        finish->AddComponent<obby::FinishTrigger>()->Setup(*hud.timer, *hud.finishPanel, *hud.bestScore,
                                                           *hud.currentScore);
    // The panel component takes the level list by reference, so it is added only when the services
    // have one.
    if (services.levelList)
        hud.finishPanel->AddComponent<obby::FinishPanel>()->Setup(
            *services.levelList, *hud.restart, *hud.menu,
            onlyUp ? obby::FinishPanel::Course::OnlyUp : obby::FinishPanel::Course::Obby);
}

// Answers the pause panel (OnlyUp's settings).
PausePanel* WireInterface(Scene& scene, CourseInterface& hud, GameServices& services, PlayerParts& player,
                          bool onlyUp) {
    WireMetaControls(hud.meta, *hud.canvas, services.localization);
    PausePanel::Parts parts;
    parts.levelList = services.levelList;
    parts.settingsButton = hud.settings;
    parts.menuButton = hud.settingsMenu;
    parts.closeButtons = {hud.settingsClose};
    parts.settingPanel = hud.settingsPanel;
    parts.sensitivity = hud.sensitivity;
    parts.cameraMovement = player.cameraMovement;
    parts.loadingScreen = scene.FindObjectOfType<LoadingScreen>(true);
    parts.audioToggle = hud.sound;
    // OnlyUp's component is held as a PausePanel, so a single Setup call and one return type serve
    // both modes.
    PausePanel* panel =
        onlyUp ? static_cast<PausePanel*>(hud.canvas->gameObject().AddComponent<OnlyUpInterface>())
               : hud.canvas->gameObject().AddComponent<PausePanel>();
    panel->Setup(parts);
    return panel;
}

template <typename Root>
void BuildCourse(Scene& scene, GameServices& services, const CourseLayout& layout) {
    // The mode follows from the root type, so the two cannot disagree. The branches on it are
    // plain ifs, not if constexpr, which means the code of both modes must compile for either
    // Root.
    constexpr bool onlyUp = std::is_same_v<Root, OnlyUpRoot>;
    PlaceSceneFrame(scene, services);
    CourseBlocks blocks = PlaceCourseBlocks(scene, layout, services.items);

    PlayerParts player = SpawnPlayer(scene, *services.playerTemplate, layout.spawn, layout.spawnYaw);
    GameObject& body = *player.player;
    body.AddComponent<CheckPointTarget>();
    body.AddComponent<TrampolineTarget>()->Setup(*player.body);
    if (onlyUp) {
        body.AddComponent<onlyup::FinishTarget>();
    } else {
        body.AddComponent<obby::FinishTarget>();
        body.AddComponent<metrica::CheckPointTarget>();
    }
    // The courses read no PlaceBlock, so their look area takes no taps.
    TouchControlOptions touchOptions;
    touchOptions.acceptTaps = false;
    touchOptions.localization = services.localization;
    TouchControls touch = BuildTouchControls(scene, touchOptions);
    const bool mobileInput = IsMobileInput(services.controls);
    CursorOptions cursor;
    // Esc pauses (OnlyUp: its settings), except over the Obby's frozen finish; the panels are built
    // below, so the presenter reads them through handles filled then.
    auto pause = std::make_shared<Ref<PausePanel>>();
    auto finish = std::make_shared<Ref<GameObject>>();
    auto finished = [finish] { return !onlyUp && *finish && (*finish)->ActiveSelf(); };
    // The callbacks share ownership of the two handles, so they see the panels once those are
    // assigned further down. Until then the handles are empty and test false: no panel counts as
    // open, and Esc does nothing.
    cursor.panelOpen = [pause, finished] { return (*pause && (*pause)->PanelOpened()) || finished(); };
    cursor.onEscape = [pause, finished] {
        if (*pause && !finished())
            (*pause)->TogglePanel();
    };
    CursorPresenter* cursorPresenter = PlaceCursorPresenter(scene, player, std::move(cursor));

    SceneIntegrationsOptions integrationOptions;
    integrationOptions.level = onlyUp ? LevelTimer::Level::OnlyUp : LevelTimer::Level::Obby;
    metrica::CheckPointsMetrica* metrica = nullptr;
    // Made before the checkpoints because their triggers take a reference to it. Its source does
    // not exist yet, so its Setup waits until the integrations are placed. In OnlyUp the pointer
    // stays null, and both uses test for that.
    if (!onlyUp)
        metrica = scene.CreateGameObject("CheckPointsMetrica")->AddComponent<metrica::CheckPointsMetrica>();
    PointsContainer* points = PlaceCheckpoints(scene, layout, !onlyUp, metrica);
    PlaceHazards(scene, layout);
    CourseInterface hud = BuildCourseInterface(scene, services.localization, onlyUp);
    // Traps hurt: the health bar comes up under the clock while the player is below full health,
    // and the screen's edges redden. Nobody is killed here, so no kill counter.
    CombatHud combat = BuildCombatHud(scene, false);
    player.combat->SetHealthView(combat.playerHealth);
    GameObject& bar = combat.playerHealth->gameObject();
    bar.GetComponent<RectTransform>()->Place(Vector2(0.5f, 1), Vector2(0, -82), Vector2(240, 26));
    combat.canvas->AddComponent<HurtHealthBar>()->Setup(*combat.playerHealth, bar);
    combat.kills->gameObject().SetActive(false);
    PlaceTrampolines(scene, layout, hud, services.localization);
    PlaceFinish(scene, layout, hud, services, onlyUp);
    *pause = Ref<PausePanel>(WireInterface(scene, hud, services, player, onlyUp));
    *finish = Ref<GameObject>(hud.finishPanel);

    // The player's starting position is copied to an object of its own, since the body moves away
    // from it during play. RespawnOnCheckPoints is given this object's transform next to the
    // checkpoints.
    GameObject* start = scene.CreateGameObject("StartPoint");
    start->transform().SetPosition(body.transform().Position());
    auto* respawn = scene.CreateGameObject("Respawn")->AddComponent<RespawnOnCheckPoints>();
    respawn->Setup(*player.combat, *points, start->transform(), player.cameraMovement);
    hud.points->gameObject().AddComponent<PointsView>()->Setup(*points, *hud.points);
    auto* carry = hud.carry->gameObject().AddComponent<ObjectTransitionView>();
    carry->Setup(*points, *hud.carry, body.transform(), *hud.carryGroup);

    GameObject* roots = scene.CreateGameObject("Roots");
    auto* modeRoot = roots->AddComponent<Root>();
    auto* movementRoot = roots->AddComponent<MovementRoot>();
    movementRoot->Setup(*player.sprint, *player.move, *player.jump, *player.cameraMovement);
    modeRoot->Setup(CourseRoot::Controls{movementRoot, touch.canvas, touch.joystick, touch.lookArea,
                                         touch.sprint, touch.jump, mobileInput, cursorPresenter});
    // The integrations take the carry view and the respawn component, so both are built before
    // PlaceSceneIntegrations is called.
    integrationOptions.objectTransitionView = carry;
    integrationOptions.respawn = respawn;
    if (!onlyUp)
        integrationOptions.obbyWinLevelButtons = {hud.restart, hud.menu};
    SceneIntegrations integrations = PlaceSceneIntegrations(scene, services, integrationOptions);
    if (metrica)
        metrica->Setup(integrations.metricaSource);
    auto* personViewRoot = roots->AddComponent<PersonViewRoot>();
    personViewRoot->Setup(*player.cameraMovement, player.skinLists);
    AddButtonClickSounds(scene);
    // The mode root hands the movement root its factory, so it comes first.
    scene.CreateGameObject("CompositionOrder")
        ->AddComponent<CompositionOrder>(std::vector<Ref<CompositeRoot>>{
            Ref<CompositeRoot>(modeRoot), Ref<CompositeRoot>(movementRoot), Ref<CompositeRoot>(blocks.root),
            Ref<CompositeRoot>(integrations.root), Ref<CompositeRoot>(personViewRoot)});
}

}  // namespace

// Turns the runtime flag into the root type that BuildCourse is instantiated with. This is the
// entry for a layout already in memory; the two functions below load theirs from the assets.
void BuildCourseScene(Scene& scene, GameServices& services, const CourseLayout& layout, bool onlyUp) {
    if (onlyUp)
        BuildCourse<OnlyUpRoot>(scene, services, layout);
    else
        BuildCourse<ObbyRoot>(scene, services, layout);
}

void BuildObbyScene(Scene& scene, GameServices& services) {
    BuildCourseScene(scene, services, LoadCourseLayout(AssetPath("levels/obby.json")), false);
}

void BuildOnlyUpScene(Scene& scene, GameServices& services) {
    BuildCourseScene(scene, services, LoadCourseLayout(AssetPath("levels/onlyup.json")), true);
}

}  // namespace vg::scenes
