/*
 * Turns look input, zoom steps and field-of-view requests into the placement of the camera.
 * ChangeRotation moves a target and eases the applied angles toward it, FixedUpdate writes those
 * angles to the camera's parent, and Update sets the camera back from that parent and moves this
 * object to the followed node. Offsets, distance and pitch limits come from the current state,
 * which ChangeDistance swaps between the two views. Setup and Initialize have to come before
 * Start, which reads the followed node and the current state's pitch.
 */
#include "game/control/camera/CameraMovement.h"

#include <cmath>

#include "engine/core/Errors.h"
#include "engine/core/Log.h"
#include "engine/core/Mathf.h"
#include "engine/core/Quaternion.h"
#include "engine/render/Camera.h"
#include "engine/scene/Scene.h"
#include "engine/time/Time.h"
#include "game/frame/settings/SaveFacade.h"
#include "game/frame/settings/SaveKeys.h"

namespace vg {

namespace {
// NaN or infinity here would turn the camera, and the body that follows it, into NaN.
bool ValidSensitivity(float value) {
    return std::isfinite(value) && value >= 0;
}
}  // namespace

void CameraMovement::Setup(Camera& camera, Transform& targetToFollow, float sensitivity) {
    _cameraMain = Ref<Camera>(&camera);
    _targetToFollow = TransformRef(targetToFollow);
    _sensitivity = sensitivity;
}

void CameraMovement::Initialize(StatePtr firstPersonCameraDefinitionState,
                                StatePtr thirdPersonCameraDefinitionState, StatePtr defaultState) {
    // Both states are checked before either is stored, so a missing second one leaves the rig
    // unchanged.
    if (!firstPersonCameraDefinitionState)
        throw NullReferenceException("firstPersonCameraDefinitionState");
    if (!thirdPersonCameraDefinitionState)
        throw NullReferenceException("thirdPersonCameraDefinitionState");
    ReplaceFirstPersonState(std::move(firstPersonCameraDefinitionState));
    ReplaceThirdPersonState(std::move(thirdPersonCameraDefinitionState));
    // Has to follow the two replacements, since the fallback reads _thirdPerson.
    _current = defaultState ? std::move(defaultState) : _thirdPerson;
    // A value that ChangeSensitivity would refuse (a hand-edited or older store) leaves the scene's.
    float saved = SaveFacade::GetFloat(SaveKeys::SensitivitySaveKey, _sensitivity);
    if (ValidSensitivity(saved))
        _sensitivity = saved;
    else
        Log::Error("Saved \"{0}\" of {1} is not a usable sensitivity; keeping {2}",
                   SaveKeys::SensitivitySaveKey, saved, _sensitivity);
}

// _current is left alone, so a replaced state that is in use stays in use until ChangeDistance
// selects again.
void CameraMovement::ReplaceFirstPersonState(StatePtr state) {
    if (!state)
        throw NullReferenceException("cameraDefinitionState");
    _firstPerson = std::move(state);
}

void CameraMovement::ReplaceThirdPersonState(StatePtr state) {
    if (!state)
        throw NullReferenceException("cameraDefinitionState");
    _thirdPerson = std::move(state);
}

Camera* CameraMovement::CameraMain() const {
    return _cameraMain.Get();
}

// Decided by distance, not by which state is current, so a default state that is neither of the
// two still gets an answer.
bool CameraMovement::FirstPersonPerspective() const {
    return _current && _current->DistanceToTarget() < ViewPersonValue;
}

// Only the target is set; the applied angles start at zero and ease toward it through later
// ChangeRotation calls.
void CameraMovement::Start() {
    if (Transform* target = _targetToFollow.Get())
        _targetRotation = Vector2(_current ? _current->StartPitch() : 0, target->EulerAngles().y);
}

void CameraMovement::ChangeRotation(float vertical, float horizontal) {
    if (!_current)
        return;
    // With sensitivity 1 the factor is 0.5, so a horizontal input of 10 lowers the pitch by 5
    // degrees.
    float s = _sensitivity / SensitivitySmooth;
    _targetRotation.x -= s * horizontal;
    _targetRotation.y += s * vertical;
    // Only pitch is limited. Yaw may run past 360, which keeps the easing below from turning the
    // long way round at a wrap.
    const FloatRange& range = _current->RotationRangeVertical();
    if (_targetRotation.x < range.Min())
        _targetRotation.x = range.Min();
    if (_targetRotation.x > range.Max())
        _targetRotation.x = range.Max();
    // At 60 frames a second t is 0.5, half the remaining angle per call; the clamp stops a long
    // frame from overshooting. Easing advances only here, so callers must keep calling with zero
    // input for the view to settle.
    float t = Mathf::Clamp01(scene().Context().time->DeltaTime() * RateOfChangeTurn);
    _startRotation.x += (_targetRotation.x - _startRotation.x) * t;
    _startRotation.y += (_targetRotation.y - _startRotation.y) * t;
}

void CameraMovement::FixedUpdate() {
    Transform* target = _targetToFollow.Get();
    Camera* camera = _cameraMain.Get();
    if (!_active || !_rotationEnabled || !target || !target->gameObject().ActiveInHierarchy() || !camera)
        return;
    // A fixed step of 0.02 s gives t = 1, which levels this object in a single step.
    float t = Mathf::Clamp01(scene().Context().time->FixedDeltaTime() * LerpSmooth);
    transform().SetRotation(Quaternion::Lerp(transform().Rotation(), Quaternion::Identity(), t));
    if (Transform* rotator = camera->transform().Parent())
        rotator->SetLocalRotation(Quaternion::Euler(_startRotation.x, _startRotation.y, 0));
}

void CameraMovement::Update() {
    Camera* camera = _cameraMain.Get();
    Transform* target = _targetToFollow.Get();
    if (!_active || !_current || !camera || !target)
        return;
    Transform& cameraTransform = camera->transform();
    Transform* rotator = cameraTransform.Parent();
    Vector3 rotatorPosition = rotator ? rotator->Position() : transform().Position();
    Vector3 offset = _current->CameraOffset();
    // Distance runs back along the camera's own forward axis, so the turn FixedUpdate gave the
    // parent also swings the camera around it.
    cameraTransform.SetPosition(rotatorPosition -
                                cameraTransform.Forward() * (_current->DistanceToTarget() + offset.z) +
                                cameraTransform.Right() * offset.x + cameraTransform.Up() * offset.y);
    Vector3 targetOffset = _current->TargetOffset();
    transform().SetPosition(target->Position() + target->Up() * targetOffset.y +
                            target->Forward() * targetOffset.z + target->Right() * targetOffset.x);
}

void CameraMovement::ChangeDistance(float step) {
    if (!_current)
        return;
    float d = _current->DistanceToTarget() + step;
    // Distances between 0 and 2 are skipped in the direction of travel: 2 with a step of -0.5
    // gives 1.5 and snaps to 0, while 0 with a step of 0.5 snaps out to 2.
    if (BarrierValue < d && d < ViewPersonValue)
        d = 0;
    else if (0 < d && d < BarrierValue)
        d = ViewPersonValue;
    else if (d < 0)
        d = 0;
    // The limit is that of the view being left, as _current changes only on the next line.
    d = std::min(d, _current->MaxDistance());
    _current = d < ViewPersonValue ? _firstPerson : _thirdPerson;
    _current->SetDistanceToTarget(d);
}

void CameraMovement::ChangeSensitivity(float value) {
    if (!ValidSensitivity(value))
        throw ArgumentOutOfRangeException("value");
    _sensitivity = value;
    // Reached only by accepted values, so a refused one is never saved.
    SaveFacade::SetFloat(SaveKeys::SensitivitySaveKey, value);
}

void CameraMovement::ChangeFieldOfView(int fieldOfView) {
    if (fieldOfView <= 0)
        throw ArgumentOutOfRangeException("fieldOfView");
    // Repeating the same value, even every frame, does not restart the transition.
    if (fieldOfView == _lastFov)
        return;
    _lastFov = fieldOfView;
    Camera* camera = _cameraMain.Get();
    if (!camera)
        return;
    // A transition still running ends at its target before the next one starts.
    if (_fovTween && _fovTween->Active()) {
        _fovTween->Kill();
        camera->SetFieldOfView(_fovTarget);
    }
    _fovTarget = static_cast<float>(fieldOfView);
    // The tween can outlive the camera, so its callback holds a Ref and looks the camera up on
    // each step.
    Ref<Camera> cameraRef(camera);
    _fovTween = scene().Context().tweens->Float(camera->FieldOfView(), _fovTarget, FieldOfViewDuration,
                                                [cameraRef](float fov) {
                                                    if (Camera* c = cameraRef.Get())
                                                        c->SetFieldOfView(fov);
                                                });
    _fovTween->SetTarget(*camera);
}

void CameraMovement::ChangeHorizontalOffset(float value) {
    if (_thirdPerson)
        _thirdPerson->SetCameraOffsetX(value);
}

void CameraMovement::ResetOffset() {
    if (_firstPerson)
        _firstPerson->ResetOffset();
    if (_thirdPerson)
        _thirdPerson->ResetOffset();
}

}  // namespace vg
