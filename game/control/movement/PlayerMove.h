// The player's walking: steers relative to the main camera.
#pragma once

#include "engine/scene/GameObject.h"
#include "game/control/movement/Move.h"

namespace vg {

class PlayerMove final : public Move {
public:
    void Awake() override;
    // The camera whose flattened axes the stick follows (the scene's main camera by default).
    void SetCamera(Transform& camera) { _mainCamera = TransformRef(camera); }

protected:
    void GetDirection(float horizontal, float vertical, Vector3& rawDirection, Vector3& direction) override;

private:
    TransformRef _mainCamera;
};

}  // namespace vg
