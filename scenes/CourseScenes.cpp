#include "scenes/CourseScenes.h"

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Errors.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/services/Assets.h"
#include "game/blocks/BlocksRoot.h"
#include "game/control/input/LookCursorLock.h"
#include "game/control/movement/MovementRoot.h"
#include "game/courses/CourseLayout.h"
#include "game/courses/ObbyRoot.h"
#include "game/courses/OnlyUpRoot.h"
#include "game/frame/components/EventSystemExtensions.h"
#include "game/frame/composition/CompositionOrder.h"
#include "game/frame/composition/GameLayers.h"
#include "scenes/GameServices.h"
#include "scenes/PlayerTemplate.h"
#include "scenes/SceneBlocks.h"
#include "scenes/SceneFrame.h"
#include "scenes/TouchControls.h"

namespace vg::scenes {

CourseBlocks PlaceCourseBlocks(Scene& scene, const CourseLayout& layout) {
    CourseBlocks out;
    out.items = SceneItems::Load(scene);
    // The area is centred on the origin, so it must reach the furthest cell on every axis.
    Vector3Int reach{1, 1, 1};
    std::vector<std::pair<Vector3Int, std::string>> cells;
    for (size_t i = 0; i < layout.boxes.size(); ++i) {
        const CourseBox& box = layout.boxes[i];
        try {
            out.items->BlockKind(box.block);
        } catch (const DataError& e) {
            // The fault is in the level's entry, whatever the catalogue says about it.
            throw DataError(layout.source + ": boxes[" + std::to_string(i) + "]: " + e.what());
        }
        Vector3Int lo = box.Min(), hi = box.Max();
        for (Vector3Int corner : {lo, hi}) {
            reach.x = std::max(reach.x, std::abs(corner.x) + 1);
            reach.y = std::max(reach.y, std::abs(corner.y) + 1);
            reach.z = std::max(reach.z, std::abs(corner.z) + 1);
        }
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

template <typename Root>
void BuildCourse(Scene& scene, GameServices& services, const CourseLayout& layout) {
    PlaceSceneFrame(scene, services);
    CourseBlocks blocks = PlaceCourseBlocks(scene, layout);

    PlayerParts player = SpawnPlayer(scene, *services.playerTemplate, layout.spawn, layout.spawnYaw);
    // The courses read no PlaceBlock, so their look area takes no taps.
    TouchControlOptions touchOptions;
    touchOptions.acceptTaps = false;
    TouchControls touch = BuildTouchControls(scene, touchOptions);
    const bool mobileInput = IsMobileInput(services.controls);
    if (!mobileInput) {
        player.player->AddComponent<LookCursorLock>()->Setup(
            *player.cameraMovement, EventSystemExtensions::MouseOverUIQuery(scene.Context().eventSystem));
    }

    GameObject* roots = scene.CreateGameObject("Roots");
    auto* modeRoot = roots->AddComponent<Root>();
    auto* movementRoot = roots->AddComponent<MovementRoot>();
    movementRoot->Setup(*player.sprint, *player.move, *player.jump, *player.cameraMovement);
    modeRoot->Setup(CourseRoot::Controls{movementRoot, touch.canvas, touch.joystick, touch.lookArea,
                                         touch.sprint, touch.jump, mobileInput});
    // The mode root hands the movement root its factory, so it comes first.
    scene.CreateGameObject("CompositionOrder")
        ->AddComponent<CompositionOrder>(std::vector<Ref<CompositeRoot>>{
            Ref<CompositeRoot>(modeRoot), Ref<CompositeRoot>(movementRoot), Ref<CompositeRoot>(blocks.root)});
}

}  // namespace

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
