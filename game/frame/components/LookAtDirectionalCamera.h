// Aims a node at what the camera looks at: the world point 50 units in front of the camera
// through the screen centre (combat aiming).
#pragma once

#include "engine/scene/GameObject.h"
#include "engine/scene/Object.h"

namespace vg {

class Transform;

class LookAtDirectionalCamera {
public:
    static constexpr float Distance = 50;

    // camera: the main camera's object at construction.
    explicit LookAtDirectionalCamera(GameObject* camera) : _camera(camera) {}

    void Execute(Transform& node) const;
    // The aimed point; the camera's own position when the camera is gone.
    Vector3 TargetPoint() const;

private:
    Ref<GameObject> _camera;
};

}  // namespace vg
