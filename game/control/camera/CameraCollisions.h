// Pulls the camera in front of whatever stands between the rig and the camera.
#pragma once

#include "engine/physics/LayerMask.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"

namespace vg {

class CameraMovement;

class CameraCollisions final : public Behaviour {
public:
    static constexpr float OffsetFault = 0.05f;

    void Setup(CameraMovement& cameraMovement, LayerMask collisions);
    void LateUpdate() override;

private:
    Ref<CameraMovement> _cameraMovement;
    LayerMask _collisions;
};

}  // namespace vg
