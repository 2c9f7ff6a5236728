#include "game/frame/components/FaceToCamera.h"

namespace vg {

void FaceToCamera::LateUpdate() {
    if (!_camera)
        return;
    const Transform& camera = _camera->transform();
    Transform& self = transform();
    const bool unmoved = _turned && self.Version() == _lastVersion;
    if (unmoved && camera.Version() == _cameraVersion)
        return;
    Vector3 forward = camera.Forward();
    _cameraVersion = camera.Version();
    // The camera was set again, most frames to where it already looked.
    if (unmoved && forward == _lastForward)
        return;
    self.SetForward(_needInvert ? -forward : forward);
    _turned = true;
    _lastForward = forward;
    _lastVersion = self.Version();
}

}  // namespace vg
