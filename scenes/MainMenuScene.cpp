#include "scenes/MainMenuScene.h"

#include "engine/scene/Scene.h"
#include "game/frame/composition/CompositionOrder.h"
#include "scenes/parts/SceneFrame.h"

namespace vg::scenes {

void BuildMainMenuScene(Scene& scene, GameServices& services) {
    // The hub's roots arrive with the hub itself; until then it holds only its composition order.
    scene.CreateGameObject("CompositionOrder")->AddComponent<CompositionOrder>();
    PlaceSceneFrame(scene, services);
}

}  // namespace vg::scenes
