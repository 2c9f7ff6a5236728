/*
 * Ties each scene name to a lambda that fills the Scene it is given by calling that scene's
 * builder. The engine pointer in the services must be set before this runs, since the scene
 * manager is reached through it.
 */
#include "scenes/SceneCatalogue.h"

#include "engine/Engine.h"
#include "scenes/BedWarsScene.h"
#include "scenes/BootScene.h"
#include "scenes/CourseScenes.h"
#include "scenes/MainMenuScene.h"
#include "scenes/SandboxScene.h"

namespace vg::scenes {

void RegisterAll(GameServices& services) {
    SceneManager& scenes = services.engine->Scenes();
    // The lambda captures the services by reference, so it sees their state at load time and not a
    // copy made here.
    scenes.Register(BootScene, [&services](Scene& scene) { BuildBootScene(scene, services); });
    scenes.Register("MainMenu", [&services](Scene& scene) { BuildMainMenuScene(scene, services); });
    scenes.Register("Sandbox", [&services](Scene& scene) { BuildSandboxScene(scene, services); });
    scenes.Register(BedWarsScene, [&services](Scene& scene) { BuildBedWarsScene(scene, services); });
    scenes.Register(ObbyScene, [&services](Scene& scene) { BuildObbyScene(scene, services); });
    scenes.Register(OnlyUpScene, [&services](Scene& scene) { BuildOnlyUpScene(scene, services); });
}

}  // namespace vg::scenes
