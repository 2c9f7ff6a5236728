#include "game/frame/components/FaceToCamera.h"

namespace vg {

void FaceToCamera::LateUpdate() {
    if (!_camera)
        return;
    Vector3 forward = _camera->transform().Forward();
    transform().SetForward(_needInvert ? -forward : forward);
}

}  // namespace vg
