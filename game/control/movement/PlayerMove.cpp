#include "game/control/movement/PlayerMove.h"

#include <cmath>

#include "engine/core/Quaternion.h"
#include "engine/render/Camera.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Transform.h"

namespace vg {

void PlayerMove::Awake() {
    if (_mainCamera)
        return;
    if (Camera* camera = Camera::Main(scene()))
        _mainCamera = TransformRef(camera->transform());
}

void PlayerMove::GetDirection(float horizontal, float vertical, Vector3& rawDirection, Vector3& direction) {
    float length = std::sqrt(vertical * vertical + horizontal * horizontal);
    rawDirection = length > 0.00001f ? Vector3(vertical / length, 0, -horizontal / length) : Vector3(0, 0, 0);

    // Without a camera the character's own axes stand in.
    Transform& camera = _mainCamera ? *_mainCamera.Get() : transform();
    Vector3 forward = camera.Forward();
    if (rawDirection.SqrMagnitude() < 1e-10f) {
        // Not renormalised: a steep view glides slower.
        direction = Vector3(forward.x, 0, forward.z);
        return;
    }
    // The stick's up pushes along the view, its right along the view's right: rotating the
    // raw (v, 0, -h) by (yaw - 90) about the vertical gives v*F + h*R.
    float yaw = camera.EulerAngles().y;
    if (yaw < 0)
        yaw += 360;
    direction = Quaternion::AngleAxis(yaw - 90, Vector3::Up()) * rawDirection;
}

}  // namespace vg
