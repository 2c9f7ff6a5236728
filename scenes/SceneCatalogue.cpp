#include "scenes/SceneCatalogue.h"

#include "engine/Engine.h"
#include "scenes/BootScene.h"
#include "scenes/MainMenuScene.h"

namespace vg::scenes {

void RegisterAll(GameServices& services) {
    SceneManager& scenes = services.engine->Scenes();
    scenes.Register(BootScene, [&services](Scene& scene) { BuildBootScene(scene, services); });
    scenes.Register("MainMenu", [&services](Scene& scene) { BuildMainMenuScene(scene, services); });
}

}  // namespace vg::scenes
