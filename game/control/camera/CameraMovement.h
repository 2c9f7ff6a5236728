// The camera rig that follows the player: smoothed pitch and yaw, first and third person chosen by
// distance, field-of-view transitions and the saved look sensitivity. It sits on the pivot; the
// camera's parent is the rotator.
#pragma once

#include <memory>

#include "engine/anim/Tween.h"
#include "engine/core/Vector.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "game/control/camera/CameraDefinitionState.h"
#include "game/control/camera/ICameraMovement.h"

namespace vg {

class Camera;

class CameraMovement final : public Behaviour, public ICameraMovement {
public:
    using StatePtr = std::shared_ptr<CameraDefinitionState>;

    static constexpr float ViewPersonValue = 2;
    static constexpr float BarrierValue = 1;
    static constexpr float RateOfChangeTurn = 30;
    static constexpr float LerpSmooth = 50;
    static constexpr float SensitivitySmooth = 2;
    static constexpr float FieldOfViewDuration = 0.15f;

    // Scene data: the camera (a child of the rotator), the node to follow and the initial sensitivity.
    void Setup(Camera& camera, Transform& targetToFollow, float sensitivity = 1);

    // Missing states raise NullReferenceException naming the missing one; no default means third person.
    // States are shared with the root that built them; the default is usually one of the two.
    void Initialize(StatePtr firstPersonCameraDefinitionState, StatePtr thirdPersonCameraDefinitionState,
                    StatePtr defaultState);
    void ReplaceFirstPersonState(StatePtr state);
    void ReplaceThirdPersonState(StatePtr state);

    Camera* CameraMain() const override;
    bool FirstPersonPerspective() const override;
    float Sensitivity() const { return _sensitivity; }
    void ChangeRotation(float vertical, float horizontal) override;
    void ChangeTargetRotation(Vector3 target) { _targetRotation = Vector2(target.x, target.y); }
    void ChangeDistance(float step) override;
    void ChangeSensitivity(float value);
    void ChangeFieldOfView(int fieldOfView) override;
    void ChangeHorizontalOffset(float value) override;
    void ResetOffset() override;
    void SetActiveRotation(bool value) { _rotationEnabled = value; }
    void Active() { _active = true; }
    void Disable() { _active = false; }

    // x = pitch, y = yaw, degrees.
    Vector2 TargetRotation() const { return _targetRotation; }
    Vector2 StartRotation() const { return _startRotation; }
    const CameraDefinitionState& CurrentState() const { return *_current; }

    void Start() override;
    void FixedUpdate() override;
    void Update() override;

private:
    Ref<Camera> _cameraMain;
    TransformRef _targetToFollow;
    float _sensitivity = 1;
    Vector2 _targetRotation{0, 0};
    Vector2 _startRotation{0, 0};
    StatePtr _firstPerson;
    StatePtr _thirdPerson;
    StatePtr _current;
    int _lastFov = 0;
    TweenPtr _fovTween;
    float _fovTarget = 0;
    bool _rotationEnabled = true;
    bool _active = true;
};

}  // namespace vg
