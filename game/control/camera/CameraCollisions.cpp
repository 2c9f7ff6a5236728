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
    // The line reaches a little past the camera: a camera closer to a surface than that would show
    // the surface cut open by its near plane, so it is pulled in front of it too.
    Vector3 from = transform().Position(), to = camera->transform().Position();
    Vector3 along = to - from;
    float length = along.Magnitude();
    if (length > 1e-5f)
        to = to + along * (OffsetFault / length);
    RaycastHit hit;
    if (scene().Context().physics->Linecast(from, to, hit, _collisions))
        camera->transform().SetPosition(hit.point + hit.normal * OffsetFault);
}

}  // namespace vg
