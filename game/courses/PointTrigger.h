// A course checkpoint: a trigger volume that a checkpoint body completes by touching it; its flag
// turns green and a respawn here turns the camera to the point's orientation.
#pragma once

#include "engine/core/Vector.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"

namespace vg {

class MeshRenderer;

class PointTrigger final : public Behaviour {
public:
    // Scene data: the flag is optional.
    void Setup(MeshRenderer* flag, Vector3 cameraRotate);

    Vector3 CameraRotate() const { return _cameraRotate; }
    bool Complete() const { return _complete; }
    void SetComplete(bool complete) { _complete = complete; }

    void Execute();
    void OnTriggerEnter(Collider& other) override;

private:
    Ref<MeshRenderer> _flag;
    Vector3 _cameraRotate;
    bool _complete = false;
};

}  // namespace vg
