#include "game/control/camera/CameraCollisions.h"

#include "engine/physics/PhysicsWorld.h"
#include "engine/render/Camera.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Transform.h"
#include "game/control/camera/CameraMovement.h"

namespace vg {

void CameraCollisions::Setup(CameraMovement& cameraMovement, LayerMask collisions) {
    _cameraMovement = Ref<CameraMovement>(&cameraMovement);
    _collisions = collisions;
}

void CameraCollisions::LateUpdate() {
    CameraMovement* movement = _cameraMovement.Get();
    Camera* camera = movement ? movement->CameraMain() : nullptr;
    if (!camera)
        return;
    RaycastHit hit;
    if (scene().Context().physics->Linecast(transform().Position(), camera->transform().Position(), hit,
                                            _collisions))
        camera->transform().SetPosition(hit.point + hit.normal * OffsetFault);
}

}  // namespace vg
