// A billboard: late in every frame it turns its forward axis along the camera's (reversed by
// default, so a label's front faces the viewer).
#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Object.h"

namespace vg {

class FaceToCamera final : public Behaviour {
public:
    // camera: the main camera's object, taken when the billboard is created.
    explicit FaceToCamera(GameObject* camera = nullptr, bool needInvert = true)
        : _needInvert(needInvert), _camera(camera) {}

    void LateUpdate() override;

private:
    bool _needInvert;
    Ref<GameObject> _camera;
    // Where the camera looked, and the camera's and the billboard's transform versions, at the last
    // turn: while the billboard has not moved and the camera looks the same way it faces the camera.
    bool _turned = false;
    Vector3 _lastForward;
    unsigned _cameraVersion = 0;
    unsigned _lastVersion = 0;
};

}  // namespace vg
