#include "scenes/CourseScenes.h"

#include <memory>

#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/services/Assets.h"
#include "game/control/MovementRoot.h"
#include "game/courses/CourseGeometry.h"
#include "game/courses/CourseLayout.h"
#include "game/courses/CourseRoots.h"
#include "game/frame/CompositionOrder.h"
#include "game/frame/GameLayers.h"
#include "scenes/GameServices.h"
#include "scenes/PlayerTemplate.h"
#include "scenes/TouchControls.h"

namespace vg::scenes {

namespace {

template <typename Root>
void BuildCourse(Scene& scene, GameServices& services, const CourseLayout& layout) {
    scene.CreateGameObject("Course")->AddComponent<CourseGeometry>()->Build(layout);

    PlayerParts player = SpawnPlayer(scene, *services.playerTemplate, layout.spawn, layout.spawnYaw);
    TouchControls touch = BuildTouchControls(scene, TouchControlOptions{});

    GameObject* roots = scene.CreateGameObject("Roots");
    auto* modeRoot = roots->AddComponent<Root>();
    auto* movementRoot = roots->AddComponent<MovementRoot>();
    movementRoot->Setup(*player.sprint, *player.move, *player.jump, *player.cameraMovement);
    modeRoot->Setup(CourseRoot::Controls{movementRoot, touch.canvas, touch.joystick, touch.lookArea,
                                         touch.sprint, touch.jump});
    // Roots wait disabled until the composition order has composed them.
    modeRoot->SetEnabled(false);
    movementRoot->SetEnabled(false);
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
