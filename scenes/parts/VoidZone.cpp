/*
 * Places the trigger volume under a world: its centre and size are worked out from the world's
 * inclusive cell bounds, and its killing is left to the death zone component.
 */
#include "scenes/parts/VoidZone.h"

#include "engine/physics/Collider.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "game/combat/life/DeathZone.h"
#include "game/frame/composition/GameLayers.h"

namespace vg::scenes {

GameObject* PlaceVoid(Scene& scene, Vector3Int lo, Vector3Int hi) {
    GameObject* volume = scene.CreateGameObject("Void");
    volume->SetLayer(GameLayers::Triggers);
    // Cell hi reaches to hi + 1, hence the added one: cells 0 to 9 have their centre at 5.
    volume->transform().SetPosition(
        Vector3((lo.x + hi.x + 1) * 0.5f, static_cast<float>(lo.y) - VoidDepth, (lo.z + hi.z + 1) * 0.5f));
    auto* box = volume->AddComponent<BoxCollider>();
    box->SetSize(Vector3(static_cast<float>(hi.x - lo.x + 1) + VoidMargin * 2, 4,
                         static_cast<float>(hi.z - lo.z + 1) + VoidMargin * 2));
    box->SetIsTrigger(true);
    volume->AddComponent<DeathZone>();
    return volume;
}

}  // namespace vg::scenes
