/*
 * Builds the start-up scene: the mobile analytics activator is attached and its object switched
 * off before Boot receives a handle to it, and the shared scene frame is placed last.
 */
#include "scenes/BootScene.h"

#include "engine/scene/Scene.h"
#include "game/frame/boot/Boot.h"
#include "scenes/parts/SceneFrame.h"

namespace vg::scenes {

void BuildBootScene(Scene& scene, GameServices& services) {
    GameObject* metrica = scene.CreateGameObject("MobileMetrica");
    metrica->AddComponent<MobileMetricaActivator>(*services.mobileAnalytics);
    metrica->SetActive(false);
    scene.CreateGameObject("Boot")->AddComponent<Boot>(*services.levelList, Ref<GameObject>(metrica),
                                                       *services.secondAnalytics, *services.localization);
    PlaceSceneFrame(scene, services);
}

}  // namespace vg::scenes
