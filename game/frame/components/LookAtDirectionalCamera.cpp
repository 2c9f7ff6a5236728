#include "game/frame/components/LookAtDirectionalCamera.h"

namespace vg {

Vector3 LookAtDirectionalCamera::TargetPoint() const {
    if (!_camera)
        return {};
    // The ray through the centre of the screen is the camera's forward axis.
    const Transform& t = _camera->transform();
    return t.Position() + t.Forward() * Distance;
}

void LookAtDirectionalCamera::Execute(Transform& node) const {
    if (_camera)
        node.LookAt(TargetPoint());
}

}  // namespace vg
