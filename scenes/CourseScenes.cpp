#include "scenes/CourseScenes.h"

#include <algorithm>
#include <cstdlib>
#include <memory>

#include "engine/core/Errors.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/services/Assets.h"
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
#include "scenes/SceneBlockWorld.h"
#include "scenes/SceneFrame.h"
#include "scenes/TouchControls.h"

namespace vg::scenes {

SceneBlockWorld* PlaceCourseBlocks(Scene& scene, const CourseLayout& layout) {
    // The world is centred on the origin, so it must reach the furthest cell on every axis.
    Vector3Int reach{1, 1, 1};
    for (const CourseBox& box : layout.boxes)
        for (Vector3Int corner : {box.Min(), box.Max()}) {
            reach.x = std::max(reach.x, std::abs(corner.x) + 1);
            reach.y = std::max(reach.y, std::abs(corner.y) + 1);
            reach.z = std::max(reach.z, std::abs(corner.z) + 1);
        }
    auto* blocks = scene.CreateGameObject("Course")->AddComponent<SceneBlockWorld>();
    blocks->Build(Vector3Int(reach.x * 2, reach.y * 2, reach.z * 2), false);
    for (size_t i = 0; i < layout.boxes.size(); ++i) {
        const CourseBox& box = layout.boxes[i];
        Vector3Int lo = box.Min(), hi = box.Max();
        try {
            for (int x = lo.x; x <= hi.x; ++x)
                for (int y = lo.y; y <= hi.y; ++y)
                    for (int z = lo.z; z <= hi.z; ++z)
                        blocks->Place({x, y, z}, box.block);
        } catch (const DataError& e) {
            // The fault is in the level's entry, whatever the catalogue says about it.
            throw DataError(layout.source + ": boxes[" + std::to_string(i) + "]: " + e.what());
        }
    }
    return blocks;
}

namespace {

template <typename Root>
void BuildCourse(Scene& scene, GameServices& services, const CourseLayout& layout) {
    PlaceSceneFrame(scene, services);
    PlaceCourseBlocks(scene, layout);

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
        ->AddComponent<CompositionOrder>(
            std::vector<Ref<CompositeRoot>>{Ref<CompositeRoot>(modeRoot), Ref<CompositeRoot>(movementRoot)});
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
