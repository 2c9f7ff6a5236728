#include "scenes/MainMenuScene.h"

#include "engine/scene/Scene.h"
#include "game/frame/composition/CompositionOrder.h"
#include "game/services/IntegrationsRoot.h"
#include "scenes/parts/SceneFrame.h"
#include "scenes/parts/SceneIntegrations.h"

namespace vg::scenes {

void BuildMainMenuScene(Scene& scene, GameServices& services) {
    PlaceSceneFrame(scene, services);
    // The run's play time counts here too; the hub is no mode, so it has no level timer.
    SceneIntegrations integrations = PlaceSceneIntegrations(scene, services, {});
    scene.CreateGameObject("CompositionOrder")
        ->AddComponent<CompositionOrder>(
            std::vector<Ref<CompositeRoot>>{Ref<CompositeRoot>(integrations.root)});
}

}  // namespace vg::scenes
